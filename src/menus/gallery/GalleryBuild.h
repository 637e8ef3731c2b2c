#pragma once
// The objects of one gallery page: a row of skeleton cells, or a grid of
// sprite cells, each a recessed well with the art fitted inside and its
// name beneath. Cells are anchored to fractions of the page area, so a page
// keeps its grid at every window shape.

#include "platform/core/Math.h"

#include <memory>
#include <string>
#include <vector>

namespace gb {

class GameObject;
class SkeletonData;
class GalleryNames;

// Builds the page as a new child of `area` (a widget) and returns it, with
// every label taken from `names`.
GameObject* buildSkeletonPage(GameObject& area, const std::vector<std::string>& skeletons, int perPage,
                              const std::shared_ptr<const GalleryNames>& names);
GameObject* buildSpritePage(GameObject& area, const std::vector<std::string>& sprites, int columns, int rows,
                            const GalleryNames& names);

// Which animations a reach takes in, besides the setup pose.
enum class Poses { Setup, AtRest, All }; // AtRest: the standing and moving loops

// Where a skeleton's art reaches, in its own units (root at the origin, y
// up), over a few poses of the chosen animations. x, y is the lower left
// corner; empty for a skeleton that draws nothing.
Rect skeletonReach(const std::shared_ptr<const SkeletonData>& data, Poses poses);

// The scale that fits `content` inside `box` keeping its shape, at most `maxScale`.
float fitScale(Vec2 content, Vec2 box, float maxScale);

} // namespace gb
