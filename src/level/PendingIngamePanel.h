#pragma once

// The in-game panel has its own home now; includes of this file still find it.
#include "ui/IngamePanel.h"
