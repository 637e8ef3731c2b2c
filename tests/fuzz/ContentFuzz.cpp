// The content tables: the input read as each of the four tables in turn, the
// others the real ones, then the shape check the game runs at start.

#include "data/content/Content.h"
#include "fuzz/FuzzSupport.h"

namespace {

class Everything : public gb::content::AssetLookup {
public:
    Everything() : AssetLookup(false, true) {}
    bool hasTemplate(std::string_view name) const override { return !name.empty(); }
    bool hasSprite(std::string_view name) const override { return !name.empty(); }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const gb::content::ContentTables real = [] {
        std::vector<gb::LoadProblem> ignored;
        return gb::content::loadContent(gb::fuzz::assetsRoot(), ignored);
    }();
    for (std::string_view file : gb::content::kContentFiles) {
        gb::content::ContentTables tables = real;
        std::vector<gb::LoadProblem> problems;
        gb::content::loadContentTable(file, gb::fuzz::text(data, size), tables, problems);
        gb::content::checkContentShape(tables, Everything(), problems);
        for (const auto& p : problems)
            (void)p.format();
    }
    return 0;
}
