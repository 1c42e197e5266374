#pragma once
// The scenes of this folder: the challenges of books 52 and 4.
namespace orvik23 {

void registerScenes();

}  // namespace orvik23
