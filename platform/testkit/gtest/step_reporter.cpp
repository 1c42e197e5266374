// Part of every test program: the layout check runs after every Driver step (unless
// ZELTO_STEP_CHECK=0 or a test's StepCheck::Off says otherwise) and reports to the test that took
// the step, as a failure of it (platform/testkit/step_check.h).
#include <gtest/gtest.h>

#include "platform/testkit/step_check.h"

namespace {

const bool installed = [] {
  plat::testkit::StepCheck::setReporter([](const std::string& failure) { ADD_FAILURE() << failure; });
  plat::testkit::StepCheck::setOnByDefault(true);
  return true;
}();

}  // namespace
