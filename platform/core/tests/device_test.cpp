// What the device reports: read from the system until a test sets it; back with the statics.
#include "platform/core/device.h"

#include <gtest/gtest.h>

#include "platform/core/statics.h"

namespace {

TEST(Device, ReadsTheSystemUntilATestSetsItAndTheTypeFollowsThePlatform) {
  plat::Statics::resetAll();
  const plat::DeviceInfo sistema = plat::Device::info();
  EXPECT_FALSE(sistema.operatingSystem.empty());
  EXPECT_GT(sistema.memoryMB, 0);
  EXPECT_EQ(sistema.deviceType, "Desktop");
  plat::Device::setPlatform(plat::RuntimePlatform::Android);
  EXPECT_EQ(plat::Device::info().deviceType, "Handheld");
  EXPECT_FALSE(plat::Device::networkInterfaces().empty());  // loopback at least

  plat::DeviceInfo dada;
  dada.operatingSystem = "x";
  plat::Device::setInfo(dada);
  plat::Device::setNetworkInterfaces({});
  EXPECT_EQ(plat::Device::info(), dada);
  EXPECT_TRUE(plat::Device::networkInterfaces().empty());
  plat::Statics::resetAll();
  EXPECT_EQ(plat::Device::info(), sistema);
}

}  // namespace
