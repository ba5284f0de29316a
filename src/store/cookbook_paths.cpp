#include "store/cookbook_paths.h"

#include "base/paths.h"

namespace mj {

CookbookPaths SetCookbookPaths(const std::string& path) {
  return {path,
          WithExtension(path, "idx"),
          WithExtension(path, "cdx"),
          WithExtension(path, "cli"),
          WithExtension(path, "tag"),
          WithExtension(path, "imx"),
          WithExtension(path, "ima")};
}

}  // namespace mj
