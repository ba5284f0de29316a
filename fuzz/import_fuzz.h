#pragma once
// What every import-reader fuzz target does with its bytes: read them as an
// import run reads a file, handing each recipe start line of the reader's
// kind to the reader and going on from the line it hands back.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <sstream>
#include <string>

#include "transfer/import_lines.h"
#include "transfer/import_reader.h"
#include "transfer/recipe_start.h"

namespace mj::fuzz {

inline void ReadEveryRecipe(const std::uint8_t* data, std::size_t size, RecipeFormat format,
                            RecipeReaderFn reader,
                            const std::function<void(const ReadResult&)>& check) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::istringstream in(text);
  ImportLines lines(in, size);
  // Both answers of FailIngGTCharLim, chosen by the input.
  const ImportSettings settings{size % 2 == 1};
  std::optional<std::string> handedBack;
  bool continues = false;
  std::string line;
  while (handedBack || lines.Next(line)) {
    if (handedBack) {
      line = std::move(*handedBack);
      handedBack.reset();
    }
    if (!continues && RecipeStartFormat(line) != format) continue;
    lines.BeginRecipe(line);
    ReadResult result = reader(lines, line, settings);
    check(result);
    handedBack = std::move(result.next);
    continues = result.readerContinues;
  }
}

}  // namespace mj::fuzz
