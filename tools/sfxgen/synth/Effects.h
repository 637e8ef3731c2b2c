// The game's sound effects, by the index the game plays them with.
#pragma once

#include "sfxgen/synth/Buffer.h"

#include <span>
#include <string_view>

namespace gb::sfx {

struct EffectDesign {
    int index = 0;
    std::string_view name;
    double seconds = 0.0;
    float peak = 0.0f; // loudest sample; 0 for the placeholders the game never plays
    Mono (*render)(int rate) = nullptr;
};

// Indexes 0..9 in order: button click, spear thrust, sword swing, enemy death, enemy attack,
// (unused), enemy knocked back, (unused), heavy skill strike, a locked button pressed.
std::span<const EffectDesign> effectDesigns();

// Exactly framesFor(design.seconds, rate) samples, starting and ending at rest.
Mono renderEffect(const EffectDesign& design, int rate);

} // namespace gb::sfx
