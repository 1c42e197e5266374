// Part of every test program: the layout check after every Driver step reports to the test that
// took the step, as a failure of it (platform/testkit/step_check.h).
#include <gtest/gtest.h>

#include "platform/testkit/step_check.h"

namespace {

const bool installed = [] {
  plat::testkit::StepCheck::setReporter([](const std::string& failure) { ADD_FAILURE() << failure; });
  return true;
}();

}  // namespace
