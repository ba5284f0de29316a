/*
 * Runs one writer without faults to record the target cookbook before and after, together with the
 * transfer source. It then judges any folder that a faulty run left against that record.
 * RunBaseline copies the pristine set, verifies both cookbooks, runs the writer counted and
 * refuses a run that fails or changes nothing. WhatWentWrong checks the target again under the
 * chosen Accept rule, compares the source, and lists leftover files. Every problem is joined into
 * one line, and the line is empty when nothing is wrong.
 */
#include "crash/writer_runs.h"

#include <stdexcept>

#include "crash/bytes.h"

namespace mj::crash {
namespace {

// A cookbook that fails the check throws with the checker's description instead of returning
// contents, so no baseline rests on a set that does not verify.
CookbookContents VerifiedContents(const std::string& qkfPath) {
  const CookbookCheck check = CheckCookbook(qkfPath);
  if (!check.Verifies())
    throw std::runtime_error(qkfPath + " does not verify:\n" + Describe(check));
  return check.contents;
}

// The parts in which two contents differ, as "titles, tags".
std::string DifferingParts(const CookbookContents& a, const CookbookContents& b) {
  // For example, when only titles and tags differ, the result is "titles, tags". It is empty when
  // all six compared parts are equal.
  std::string parts;
  const auto note = [&](bool differs, const char* name) {
    if (differs) parts += (parts.empty() ? "" : ", ") + std::string(name);
  };
  note(a.titles != b.titles, "titles");
  note(a.recipes != b.recipes, "recipe records");
  note(a.tags != b.tags, "tags");
  note(a.categoryFlags != b.categoryFlags, "category flags");
  note(a.imagePointers != b.imagePointers, "image pointers");
  note(a.categoryNames != b.categoryNames, "category list");
  return parts;
}

// The separator goes only between texts: {"a", "b"} joined with "; " gives "a; b". An empty list
// gives "".
std::string Joined(const std::vector<std::string>& texts, const std::string& separator) {
  std::string joined;
  for (const std::string& text : texts) joined += (joined.empty() ? "" : separator) + text;
  return joined;
}

}  // namespace

Baseline RunBaseline(const Workspace& workspace, const std::string& pristine,
                     const Writer& writer) {
  const std::string folder = workspace.Folder("baseline");
  workspace.CopyFolder(pristine, folder);
  Baseline baseline;
  baseline.before = VerifiedContents(TargetCookbook(folder));
  baseline.source = VerifiedContents(SourceCookbook(folder));
  // RunCounted is handed baseline.counts, the call counts that the returned Baseline carries along
  // with the three contents.
  const ChildResult run = workspace.RunCounted(writer.command(folder), baseline.counts);
  if (!run.Exited(0))
    throw std::runtime_error(writer.name + " without faults: " + run.Status() + "\n" + run.output);
  baseline.after = VerifiedContents(TargetCookbook(folder));
  // A compaction moves records and keeps the contents: the record file tells.
  if (baseline.after == baseline.before &&
      ReadBytes(TargetCookbook(folder)) == ReadBytes(TargetCookbook(pristine)))
    throw std::runtime_error(writer.name + " without faults changed nothing");
  return baseline;
}

std::string WhatWentWrong(const std::string& folder, const Baseline& baseline, Accept accept) {
  std::vector<std::string> wrong;
  const CookbookCheck target = CheckCookbook(TargetCookbook(folder));
  if (!target.Verifies()) wrong.push_back("does not verify: " + Joined(target.problems, "; "));
  const CookbookContents& now = target.contents;
  // Both flags can be true at once when the writer's new contents equal the old ones.
  const bool isOld = now == baseline.before;
  const bool isNew = now == baseline.after;
  // kOldOnly refuses even the exact new contents. Only kOldOrNew lets either one pass.
  if (accept == Accept::kOldOnly && !isOld)
    wrong.push_back("not the old cookbook (" + std::to_string(now.titles.size()) +
                    " recipes; differs in " + DifferingParts(now, baseline.before) + ")");
  if (accept == Accept::kOldOrNew && !isOld && !isNew)
    wrong.push_back("neither old nor new (" + std::to_string(now.titles.size()) +
                    " recipes; differs from the old in " + DifferingParts(now, baseline.before) +
                    ", from the new in " + DifferingParts(now, baseline.after) + ")");
  // The source is checked under both Accept modes, and it must both verify and hold its baseline
  // contents.
  const CookbookCheck source = CheckCookbook(SourceCookbook(folder));
  if (!source.Verifies() || source.contents != baseline.source)
    wrong.push_back("the transfer source changed");
  if (const std::vector<std::string> left = LeftoverFiles(folder); !left.empty())
    wrong.push_back("left " + Joined(left, ", "));
  return Joined(wrong, "; ");
}

}  // namespace mj::crash
