// The logins' password hash: the standard algorithms against their published answers, and a
// hash of an earlier build's form that still logs in and is stored anew.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdio>
#include <string>

#include "Server.h"
#include "Sha256.h"
#include "TestServer.h"

namespace {

std::string Hex(const std::string& bytes)
{
    std::string out;
    char two[3];
    for (unsigned char c : bytes) {
        std::snprintf(two, sizeof two, "%02x", c);
        out += two;
    }
    return out;
}

std::string Hex(const engine::Digest& d) { return Hex(std::string(d.begin(), d.end())); }

TEST(LoginHash, AlgorithmsGiveTheirPublishedAnswers)
{
    // SHA-256 (FIPS 180-2's examples), over one block and over two.
    EXPECT_EQ(Hex(engine::Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(Hex(engine::Sha256("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq")),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    // HMAC-SHA-256 (RFC 4231, cases 1, 2 and 6: a key longer than a block).
    EXPECT_EQ(Hex(engine::HmacSha256(std::string(20, '\x0b'), "Hi There")),
              "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7");
    EXPECT_EQ(Hex(engine::HmacSha256("Jefe", "what do ya want for nothing?")),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    EXPECT_EQ(Hex(engine::HmacSha256(std::string(131, '\xaa'), "Test Using Larger Than Block-Size Key - Hash Key First")),
              "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54");
    // PBKDF2-HMAC-SHA-256 (RFC 7914, section 11), two blocks of output each.
    EXPECT_EQ(Hex(engine::Pbkdf2HmacSha256("passwd", "salt", 1, 64)),
              "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
              "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783");
    EXPECT_EQ(Hex(engine::Pbkdf2HmacSha256("Password", "NaCl", 80000, 64)),
              "4ddcd8f60b98be21830cee5ef22701f9641a4418d04c0414aeff08876b34ab56"
              "a1d425a1225833549adb841b51c9b3176a272bdebba1d078478f62b397f33c8d");
}

// The login's stored salt and hash, read from the master file beside the server.
std::pair<std::string, std::string> StoredHash(const TestServer& t, const std::string& login)
{
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open((t.Folder() + "/master.mdf").c_str(), &db), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT salt, hash FROM qv_logins WHERE name = ?1", -1, &st, nullptr);
    sqlite3_bind_text(st, 1, login.c_str(), -1, SQLITE_TRANSIENT);
    std::pair<std::string, std::string> out;
    if (sqlite3_step(st) == SQLITE_ROW) {
        out.first.assign(static_cast<const char*>(sqlite3_column_blob(st, 0)), sqlite3_column_bytes(st, 0));
        out.second.assign(static_cast<const char*>(sqlite3_column_blob(st, 1)), sqlite3_column_bytes(st, 1));
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return out;
}

TEST(LoginHash, EarlierFormStillLogsInAndIsStoredAnew)
{
    TestServer t;
    auto [salt, hash] = StoredHash(t, "tester");
    ASSERT_EQ(hash.size(), 37u);
    EXPECT_EQ(hash[0], 2);  // version; then the iteration count and the derived key
    EXPECT_EQ(hash.substr(5), engine::Pbkdf2HmacSha256("pw", salt, 10000, 32));

    // The form earlier builds stored: SHA-256 iterated 4,096 times over hash and salt.
    std::string old = salt + "old secret";
    for (int k = 0; k < 4096; ++k) {
        engine::Digest d = engine::Sha256(old + salt);
        old.assign(d.begin(), d.end());
    }
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((t.Folder() + "/master.mdf").c_str(), &db), SQLITE_OK);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "UPDATE qv_logins SET hash = ?1 WHERE name = 'tester'", -1, &st, nullptr);
        sqlite3_bind_blob(st, 1, old.data(), static_cast<int>(old.size()), SQLITE_TRANSIENT);
        EXPECT_EQ(sqlite3_step(st), SQLITE_DONE);
        sqlite3_finalize(st);
        sqlite3_close(db);
    }
    EXPECT_THROW(t.server->Connect({"tester", "pw", "test", "h", "p"}), engine::SqlError);
    EXPECT_EQ(StoredHash(t, "tester").second, old);  // a refused login changes nothing
    EXPECT_NO_THROW(t.server->Connect({"tester", "old secret", "test", "h", "p"}));

    auto [newSalt, newHash] = StoredHash(t, "tester");
    ASSERT_EQ(newHash.size(), 37u);
    EXPECT_NE(newSalt, salt);
    EXPECT_EQ(newHash.substr(5), engine::Pbkdf2HmacSha256("old secret", newSalt, 10000, 32));
    EXPECT_NO_THROW(t.server->Connect({"tester", "old secret", "test", "h", "p"}));
    EXPECT_THROW(t.server->Connect({"tester", "pw", "test", "h", "p"}), engine::SqlError);
}

}  // namespace
