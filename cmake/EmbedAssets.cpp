// Build tool: writes a C++ source that holds every data file as a string literal, keyed by its
// path under data/. String literals compile far faster than byte-array initialisers, which
// matters once pictures and sounds are embedded.
//
// usage: qb_embed OUT DATA_DIR FILE...
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// Printable characters stay as they are (the SVG stays readable in the generated file); every
// other byte becomes a three-digit octal escape, which never swallows the character after it.
void AppendLiteral(std::string& out, const std::string& bytes) {
    constexpr std::size_t lineLength = 120;
    std::size_t column = 0;
    out += "    \"";
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f && byte != '"' && byte != '\\' && byte != '?') {
            out += c;
            ++column;
        } else {
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\%03o", byte);
            out += escape;
            column += 4;
        }
        if (column >= lineLength) {
            out += "\"\n    \"";
            column = 0;
        }
    }
    out += "\"";
}

std::string Escaped(const std::string& name) {
    std::string result;
    for (const char c : name) {
        if (c == '"' || c == '\\') {
            result += '\\';
        }
        result += c;
    }
    return result;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: qb_embed OUT DATA_DIR FILE...\n";
        return 2;
    }
    const std::filesystem::path outPath = argv[1];
    const std::filesystem::path dataDir = argv[2];
    std::vector<std::string> files(argv + 3, argv + argc);

    std::string content = "// Generated at build time from the data folder. Do not edit.\n"
                          "#include \"engine/EmbeddedAssets.h\"\n\nnamespace {\n";
    std::string table;
    std::vector<std::pair<std::string, std::string>> entries;
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            std::cerr << "qb_embed: cannot read " << file << "\n";
            return 1;
        }
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        entries.emplace_back(std::filesystem::path(file).lexically_relative(dataDir).generic_string(),
                             std::move(bytes));
    }
    // Path order, whatever order the build lists the files in.
    std::sort(entries.begin(), entries.end());
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const auto& [name, bytes] = entries[index];
        content += "const char asset" + std::to_string(index) + "[] =\n";
        AppendLiteral(content, bytes);
        content += ";\n";
        table += "        {\"" + Escaped(name) + "\", {asset" + std::to_string(index) + ", " +
                 std::to_string(bytes.size()) + "}},\n";
    }
    content += "} // namespace\n\n"
               "const std::vector<EmbeddedAsset>& EmbeddedAssets() {\n"
               "    static const std::vector<EmbeddedAsset> assets{\n" +
               table + "    };\n    return assets;\n}\n";

    // Rewrite only on a change, so an unchanged data folder rebuilds nothing.
    {
        std::ifstream old(outPath, std::ios::binary);
        if (old) {
            std::ostringstream existing;
            existing << old.rdbuf();
            if (existing.str() == content) {
                return 0;
            }
        }
    }
    const std::filesystem::path temporary = outPath.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << content;
        out.close();
        if (!out) {
            std::cerr << "qb_embed: cannot write " << temporary.string() << "\n";
            return 1;
        }
    }
    std::filesystem::rename(temporary, outPath);
    return 0;
}
