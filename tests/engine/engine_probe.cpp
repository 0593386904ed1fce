// A program the engine's tests start as a process of its own, one mode per job:
//   engine_probe restore-until-killed <server folder>
//     restores the folder's demo.bak over the database Demo again and again until killed.
//   engine_probe commit-until-killed <server folder>
//     commits transactions over the databases A and B again and again until killed.
//   engine_probe open <server folder>
//     opens the folder's server and closes it again: exit code 0, or 4 with the error's number
//     and text on standard output.
#include <cstdio>
#include <string>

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
    if (mode == "open" && argc == 3) {
        try {
            engine::Server::Open(argv[2]);
        } catch (const engine::SqlError& e) {
            std::printf("%d %s\n", e.Number(), e.what());
            return 4;
        }
        return 0;
    }
    std::fprintf(stderr, "usage: engine_probe restore-until-killed|commit-until-killed|open <server folder>\n");
    return 2;
}
