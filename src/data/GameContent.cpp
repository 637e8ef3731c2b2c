/*
 * Keeps the one set of content tables behind a read-only getter and a setter that replaces it.
 */
#include "data/GameContent.h"

namespace gb {
namespace {
content::ContentTables& storage() {
    static content::ContentTables t;
    return t;
}
} // namespace

const content::ContentTables& gameContent() {
    return storage();
}
// Assigns into the same object, so pointers to the tables themselves, such as those DataGame
// holds, stay valid and see the new content; references to single records inside the vectors
// don't.
void setGameContent(content::ContentTables tables) {
    storage() = std::move(tables);
}

} // namespace gb
