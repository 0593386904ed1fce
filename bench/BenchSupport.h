#pragma once
// What the engine's benchmarks share.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Server.h"

namespace bench {

// Runs a batch to its end; an error ends the benchmark.
inline void Run(engine::Session& s, const std::string& sql) {
  auto b = s.Execute(sql);
  for (const auto& r : engine::Collect(*b))
    if (r.item == engine::Batch::Item::Error) {
      std::fprintf(stderr, "engine: %s\n", r.message.text.c_str());
      std::exit(1);
    }
}

}  // namespace bench
