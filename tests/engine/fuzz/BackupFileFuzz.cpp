// Fuzz target for reading backup files: each input is a backup device that RESTORE HEADERONLY,
// FILELISTONLY and VERIFYONLY read in a session of one server. They list its sets or refuse the
// file with their errors; nothing may escape, crash or trip a sanitizer.
//
// An input that does not begin as a set stands for the header of one set (its fields as the
// header holds them): it is given the set's frame, an image of a few bytes and the checksum that
// fits, so the fields themselves are what varies, past a checksum that holds.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "BackupFile.h"
#include "Server.h"
#include "SqlError.h"

namespace {

std::string Little(uint64_t v, int bytes)
{
    std::string out;
    for (int k = 0; k < bytes; ++k) out += static_cast<char>((v >> (8 * k)) & 0xFF);
    return out;
}

// The backup file an input stands for.
std::string BackupFileOf(const uint8_t* data, size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    if (input.rfind("QVBKSET1", 0) == 0) return input;
    const std::string image = "SQLite format 3";
    engine::BackupChecksum sum;
    sum.Add(input.data(), input.size());
    sum.Add(image.data(), image.size());
    return "QVBKSET1" + Little(input.size(), 4) + input + Little(image.size(), 8) + image + Little(sum.Value(), 8);
}

struct Fixture {
    std::string folder, device;
    std::unique_ptr<engine::Server> server;
    std::unique_ptr<engine::Session> session;

    Fixture()
    {
        std::filesystem::path base =
            std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        std::string pattern = (base / "qv-backup-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        folder = pattern;
        device = folder + "/device.bak";
        server = engine::Server::Open(folder + "/server");
        server->CreateLogin("fuzz", "pw");
    }
    ~Fixture()
    {
        session.reset();
        server.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    void Run(const std::string& file)
    {
        std::FILE* f = std::fopen(device.c_str(), "wb");
        if (!f) std::abort();
        std::fwrite(file.data(), 1, file.size(), f);
        std::fclose(f);
        try {
            if (!session) session = server->Connect({"fuzz", "pw", "master", "fuzzhost", "fuzz"});
            for (const char* form : {"HEADERONLY", "FILELISTONLY", "VERIFYONLY"})
                engine::Collect(*session->Execute(std::string("RESTORE ") + form + " FROM DISK = '" + device + "'", {}));
        } catch (const engine::SqlError&) {
            session.reset();
        }
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Fixture fixture;
    fixture.Run(BackupFileOf(data, size));
    return 0;
}
