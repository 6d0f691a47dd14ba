// Reads the scene files ahead for the build, into the one file that loads take them from: pre_read OUTPUT ASSETS.
// A scene file that is wrong is left out, so that the game says what is wrong with it when it loads it.
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "host/assets.h"
#include "host/scene_file/pre_read.h"

int main(int argc, char** argv) try {
  namespace fs = std::filesystem;
  if (argc != 3) {
    std::cerr << "usage: pre_read OUTPUT ASSETS\n";
    return EXIT_FAILURE;
  }
  const fs::path output = argv[1];
  const std::string assets_dir = fs::absolute(argv[2]).lexically_normal().string();
  const host::Assets assets({assets_dir});

  // A module path is the file's path below "assets/", without its extension.
  std::vector<std::string> module_paths;
  for (const std::string& file : assets.ListFiles("assets", ".xml")) {
    const std::string below = fs::relative(file, assets_dir).string();
    module_paths.push_back("assets/" + below.substr(0, below.size() - std::string(".xml").size()));
  }
  const host::PreRead::Made made = host::PreRead::Make(assets, module_paths);

  // Whole or not there: a load that finds it half-written would only take no part of it, but a build that stops
  // halfway must not leave it so.
  const fs::path temporary = output.string() + ".new";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(made.bytes.data(), static_cast<std::streamsize>(made.bytes.size()));
    if (!out.flush()) throw std::runtime_error("cannot write " + temporary.string());
  }
  fs::rename(temporary, output);
  std::cout << "pre-read " << module_paths.size() - made.left_out.size() << " scene files, " << made.bytes.size()
            << " bytes; left out " << made.left_out.size() << " other files\n";
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  std::cerr << "pre_read: " << error.what() << '\n';
  return EXIT_FAILURE;
}
