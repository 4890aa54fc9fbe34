#pragma once

#include <string>

// A picture is named by its asset path under data/, without extension ("art/gold"); the
// interface resolves it when it draws.
using Picture = std::string;
