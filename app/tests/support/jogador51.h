#pragma once
// Challenge 1 of book 51 played as a person would, every screen won, as the zelto runner's
// commands: the second picture of each tap screen, the memory pairs as A<k> then B<k>, each piece
// on the target of its own number. Shared by the in-process
// tests and the end-to-end tests against the programs.
#include <string>

namespace jogador51 {

inline std::string ganhaODesafio1() {
  std::string s = "tap R1\nwait 1.5\ntap R2\nwait 3\n";
  for (int i = 0; i < 4; ++i) s += "tap R2\nwait 3\n";
  s += "wait 5.2\n";
  for (int k = 0; k < 4; ++k) s += "tap A" + std::to_string(k) + "\ntap B" + std::to_string(k) + "\nwait 4.6\n";
  s += "wait 2\n";
  for (int i = 1; i <= 3; ++i)
    s += "drag Canvas/Game1_part7/" + std::to_string(i) + " Canvas/Game1_part7/Alvos/" + std::to_string(i) + "\nwait 0.3\n";
  s += "wait 3\n";
  for (const char* p : {"Game1_part8", "Game1_part9", "Game1_part10"})
    s += std::string("drag Canvas/") + p + "/1 Canvas/" + p + "/Alvos/1\nwait 3\n";
  return s;
}

}  // namespace jogador51
