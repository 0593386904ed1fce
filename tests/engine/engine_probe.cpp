// A program the engine's tests start as a process of its own, one mode per job:
//   engine_probe restore-until-killed <server folder>
//     restores the folder's demo.bak over the database Demo again and again until killed.
//   engine_probe commit-until-killed <server folder>
//     commits transactions over the databases A and B again and again until killed.
//   engine_probe cross-transfer <server folder> <from> <to>
//     in one transaction takes 10 from the balance of <from>..Acct, says so with the file
//     probe-held-<from> in the folder, waits for the file probe-go there, adds the 10 to
//     <to>..Acct and commits; exit code 0 when it committed, 5 when it was chosen as a
//     deadlock's victim (1205, its transaction gone), 1 otherwise.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "CommitKillSql.h"
#include "RestoreKillSql.h"
#include "Server.h"

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "restore-until-killed" && argc == 3) {
        const std::string folder = argv[2];
        auto server = engine::Server::Open(folder);
        auto session = server->Connect({"tester", "pw", "master", "child", "child"});
        for (;;) engine::Collect(*session->Execute(RestoreKillSql(folder)));
    }
    if (mode == "commit-until-killed" && argc == 3) {
        auto server = engine::Server::Open(argv[2]);
        auto session = server->Connect({"tester", "pw", "master", "child", "child"});
        for (int k = 1;; ++k) engine::Collect(*session->Execute(CommitKillSql(k)));
    }
    if (mode == "cross-transfer" && argc == 5) {
        const std::string folder = argv[2], from = argv[3], to = argv[4];
        auto server = engine::Server::Open(folder);
        auto session = server->Connect({"tester", "pw", "master", "child", "child"});
        auto firstError = [&](const std::string& sql) {
            for (const auto& r : engine::Collect(*session->Execute(sql)))
                if (r.item == engine::Batch::Item::Error) {
                    std::fprintf(stderr, "%d %s\n", r.message.number, r.message.text.c_str());
                    return r.message.number;
                }
            return 0;
        };
        if (firstError("BEGIN TRAN UPDATE [" + from + "]..Acct SET bal = bal - 10") != 0) return 1;
        std::ofstream(folder + "/probe-held-" + from) << "held";
        while (!std::filesystem::exists(folder + "/probe-go"))
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        const int error = firstError("UPDATE [" + to + "]..Acct SET bal = bal + 10 COMMIT");
        if (session->TranCount() != 0) return 1;
        return error == 0 ? 0 : error == 1205 ? 5 : 1;
    }
    std::fprintf(stderr, "usage: engine_probe restore-until-killed|commit-until-killed <server folder>\n"
                         "       engine_probe cross-transfer <server folder> <from> <to>\n");
    return 2;
}
