#pragma once

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <string>

// A real save of two hours of play on the shipped catalogue (player level 13).
inline nlohmann::ordered_json PlayedSave() {
    std::ifstream in(std::string(QB_SOURCE_DIR) + "/tests/fuzz/corpus/save/two-hours.json");
    std::ostringstream text;
    text << in.rdbuf();
    return nlohmann::ordered_json::parse(text.str());
}
