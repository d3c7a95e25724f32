// Turns the game's models and its font into C++ tables, so that the executable needs no data file.

#include "baker/baked.h"
#include "baker/font.h"
#include "baker/mesh_library.h"

#include <cstdio>
#include <fstream>
#include <span>
#include <string_view>

namespace kestrovane::baker {
namespace {

Baked bake(std::string_view asset, std::span<char*> inputs) {
    // The number of inputs must match as well: meshes take none and a font takes one file.
    if (asset == "meshes" && inputs.empty()) {
        return bakeMeshes(catalogueModels());
    }
    if (asset == "font" && inputs.size() == 1) {
        return bakeFont(inputs[0]);
    }
    return {.refusal = "cannot bake \"" + std::string(asset) + "\" from these inputs"};
}

int refuse(const std::string& reason) {
    std::fprintf(stderr, "baker: %s\n", reason.c_str());
    return 1;
}

int run(std::span<char*> arguments) {
    // Holds the program name, the asset, the output path and then the inputs. Three entries at
    // least make subspan(3) valid, if perhaps empty.
    if (arguments.size() < 3) {
        return refuse("usage: baker meshes OUTPUT | baker font OUTPUT FONT_FILE");
    }
    const Baked baked = bake(arguments[1], arguments.subspan(3));
    // Checked before the output is opened, so a refusal leaves an existing file as it was.
    if (!baked.refusal.empty()) {
        return refuse(baked.refusal);
    }
    std::ofstream output(arguments[2], std::ios::binary);
    // Flushing here brings a late write error, such as a full disk, into the stream's state before
    // the exit code is chosen.
    output << baked.source << std::flush;
    return output ? 0 : refuse(std::string("cannot write ") + arguments[2]);
}

} // namespace
} // namespace kestrovane::baker

int main(int argc, char** argv) {
    return kestrovane::baker::run({argv, static_cast<std::size_t>(argc)});
}
