#pragma once
// One writer's run without faults, and the judgement of a cookbook set that a
// faulty run left behind.
#include <string>

#include "crash/cookbook_checker.h"
#include "crash/cookbook_writers.h"

namespace mj::crash {

struct Baseline {
  CallCounts counts;
  CookbookContents before;  // the target as the writer finds it
  CookbookContents after;   // the target once the writer is done
  CookbookContents source;  // the transfer source, which no writer may change
};

// Runs the writer on a copy of the set in `pristine`; throws when the run
// fails or leaves a cookbook that does not verify.
Baseline RunBaseline(const Workspace& workspace, const std::string& pristine, const Writer& writer);

enum class Accept { kOldOnly, kOldOrNew };

// "" when the set in `folder` verifies, its target holds exactly the old (or
// the new) contents, its source is untouched and no file of an unfinished
// change is left; otherwise what is wrong, on one line.
std::string WhatWentWrong(const std::string& folder, const Baseline& baseline, Accept accept);

}  // namespace mj::crash
