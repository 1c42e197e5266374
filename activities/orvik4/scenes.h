#pragma once
// The scenes of this folder: the Jogo chain and the six book-5 challenges.
namespace orvik4 {

void registerScenes();

}  // namespace orvik4
