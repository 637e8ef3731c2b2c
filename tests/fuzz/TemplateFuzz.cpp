// Templates and scenes: the input built as a template, then as a scene, each
// in a fresh game world that then runs five frames.

#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace gb;
    const std::string_view input = fuzz::text(data, size);
    AssetCatalog& catalog = fuzz::gameEnvironment();
    std::vector<LoadProblem> problems;
    if (!catalog.provide("templates/FuzzInput.json", input, problems)) return 0;
    catalog.provide("scenes/fuzz-input.json", input, problems);
    fuzz::runFiveFrames([](SceneLoader& loader, std::vector<LoadProblem>& problems) {
        loader.instantiate("FuzzInput", {0, 1, 0}, nullptr, &problems);
    });
    fuzz::runFiveFrames([](SceneLoader& loader, std::vector<LoadProblem>& problems) {
        loader.loadScene("fuzz-input", problems);
    });
    return 0;
}
