// libFuzzer's hooks for a custom mutator: the JSON-aware one.

#include "fuzz/JsonMutator.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed) {
    return gb::fuzz::mutateJson(data, size, maxSize, seed, LLVMFuzzerMutate);
}
