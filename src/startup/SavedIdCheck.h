#pragma once

namespace Zarel {

class BoxDB;
class ItemDB;
class SaveGameManager;

// Drops from the save the rooms, items, parts and archetypes the catalogues do not know,
// once both are built and before anything reads them: content removed since the save
// was written, or a foreign or damaged file. Each dropped id is logged once.
void DropUnknownSavedIds(SaveGameManager& save, const ItemDB& items, const BoxDB& boxes);

} // namespace Zarel
