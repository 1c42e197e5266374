#pragma once
// The scenes of this folder: book 51's six challenge chains and its balloon and word chain.
namespace orvik1 {

void registerScenes();

}  // namespace orvik1
