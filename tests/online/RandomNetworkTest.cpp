/*
 * Checks that the draws of RandomNetwork depend only on how many were made before, so two objects
 * drawn equally often agree. Region codes are checked against their picker index.
 */
#include <gtest/gtest.h>

#include "online/RandomNetwork.h"
#include "online/Regions.h"

namespace wr::test {
namespace random_network_test {

TEST(RandomNetworkTest, TheFirstDrawReadsTheSecondValueAndTheCursorWraps) {
  RandomNetwork sequences;
  EXPECT_EQ(sequences.RandomCanddyBulletNumber(), 2);
  EXPECT_EQ(sequences.RandomCanddyBulletNumber(), 0);
  EXPECT_EQ(sequences.RandomCanddyBulletNumber(), 1);
  EXPECT_EQ(sequences.RandomCanddyBulletNumber(), 4);
  EXPECT_FLOAT_EQ(sequences.RandomValue0812Number(), 1.0f);
  for (int i = 0; i < 5; ++i) sequences.RandomValue0812Number();
  EXPECT_FLOAT_EQ(sequences.RandomValue0812Number(), 0.9f);  // seventh draw: back to the first
  EXPECT_EQ(sequences.random0812NumCount, 0);
  // Two peers that draw as often agree.
  RandomNetwork other;
  // The first object has made four of these draws, and its float draws do not count here, so both
  // sides now compare their fifth.
  for (int i = 0; i < 4; ++i) other.RandomCanddyBulletNumber();
  EXPECT_EQ(other.RandomCanddyBulletNumber(), sequences.RandomCanddyBulletNumber());
}

TEST(RegionsTest, PickerIndexOfACodeAndZeroForOthers) {
  EXPECT_EQ(RegionIndex("asia"), 0);
  EXPECT_EQ(RegionIndex("eu"), 1);
  EXPECT_EQ(RegionIndex("us"), 6);
  // An unknown code shares index 0 with asia.
  EXPECT_EQ(RegionIndex("moon"), 0);
}

}  // namespace random_network_test
}  // namespace wr::test
