#pragma once
// The fixture of the tests that run each writer: a workspace with the
// cookbook set built afresh in its "pristine" folder.
#include <gtest/gtest.h>

#include "crash/cookbook_writers.h"

namespace mj::crash {

class WriterTest : public ::testing::TestWithParam<Writer> {
 protected:
  void SetUp() override { BuildCookbookSet(workspace_, pristine_); }

  Workspace workspace_;
  std::string pristine_ = workspace_.Folder("pristine");
};

// Test names end in the writer's name ("KillSweep.../import").
inline std::string WriterName(const ::testing::TestParamInfo<Writer>& info) {
  return info.param.name;
}

}  // namespace mj::crash
