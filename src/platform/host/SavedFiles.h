#pragma once
// Making the files in the user-data folder outlast the program. On the desktop they are on disk
// the moment they are written, and this does nothing. In the browser the folder is a copy in
// memory that the page loads from the browser's storage (IndexedDB) before the game starts; this
// copies what changed back, in the background, so closing the tab loses at most the writes since
// the last call.

namespace gb {

void keepSavedFiles();

} // namespace gb
