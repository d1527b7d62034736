#pragma once

#include "bake/core/Job.h"

namespace bake {

// Sprite sheets, loose pictures, particle pictures and bitmap fonts. A picture is a top-level <svg id width height>
// nested in a source file; docs/content.md has its attributes.
void planPictures(Plan& plan);

} // namespace bake
