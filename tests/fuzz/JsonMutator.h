#pragma once
// A mutator that knows JSON, for the targets whose input is a data file:
// most mutations parse the input and change a value, a member or an element
// (hostile numbers, names of other things, copies of other parts, templates
// that contain themselves), so the fuzzer reaches the game code behind the
// parser; the rest change bytes through `fallback`, to reach the parser's
// own corners. The fuzz build links it as libFuzzer's custom mutator
// (JsonMutatorEntry.cpp) into the content, template and skeleton targets.

#include <cstddef>
#include <cstdint>

namespace gb::fuzz {

std::size_t mutateJson(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed,
                       std::size_t (*fallback)(std::uint8_t*, std::size_t, std::size_t));

} // namespace gb::fuzz
