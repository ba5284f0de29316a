#pragma once
// The folder-wide forms of verbs registered elsewhere ("untag --all-in DIR",
// "defrag --all-in DIR").
#include "cli/verbs.h"

namespace mj::cli {

int UntagAllIn(Context& ctx, const Arguments& args);
int DefragAllIn(Context& ctx, const Arguments& args);

}  // namespace mj::cli
