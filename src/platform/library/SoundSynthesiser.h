#pragma once

#include "platform/library/PcmSound.h"
#include "platform/library/SoundRecipe.h"

namespace plat {

// Renders a recipe to stereo 16-bit PCM. Band-limited edges keep the square and saw waves from
// fizzing, and a loop's release tails wrap round to its start so the seam does not click.
class SoundSynthesiser {
  public:
    static PcmSound render(const SoundRecipe& recipe, int rate = 44100);
};

}  // namespace plat
