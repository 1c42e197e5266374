// The host page: with none, a call writes one debug line and is recorded; back with the statics.
#include "platform/core/host_page.h"

#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/core/statics.h"

namespace {

TEST(HostPage, WithoutAPageACallIsOneDebugLine) {
  plat::Statics::resetAll();
  EXPECT_FALSE(plat::HostPage::present());
  const size_t antes = plat::logLines().size();
  plat::HostPage::call("FimJogo", 7);
  ASSERT_EQ(plat::logLines().size(), antes + 1);
  EXPECT_EQ(plat::logLines().back(), "host page: no page to call FimJogo(7)");
  EXPECT_EQ(plat::HostPage::calls(), (std::vector<plat::HostPage::Call>{{"FimJogo", 7}}));
  plat::Statics::resetAll();
  EXPECT_TRUE(plat::HostPage::calls().empty());
}

}  // namespace
