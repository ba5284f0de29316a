#pragma once
// Every filter the program's file dialogs offer, "Text|patterns|Text|patterns"
// as the dialogs take them. Each caller names its filter here so that one
// test can open a dialog with every one of them and see that each lists the
// files it names.
#include <string_view>

namespace mj {

inline constexpr std::string_view kCookbookFilter = "MJT cookbooks (*.qkf)|*.qkf";
inline constexpr std::string_view kImportFilter =
    "Recipes (*.qkf;*.mmf;*.txt;*.mxp)|*.qkf;*.mmf;*.txt;*.mxp|MJT (*.qkf)|*.qkf|Meal-Master "
    "(*.mmf;*.txt;*.)|*.mmf;*.txt;*.|Mastercook (*.mxp)|*.mxp|Generic (*.txt)|*.txt|All bad "
    "imports (*.e*)|*.e*|Bad mixed format (*.emx)|*.emx|Bad MM (*.emm)|*.emm|Bad MC "
    "(*.emc)|*.emc|Bad generic (*.egn)|*.egn|All files (*.*)|*.*";
inline constexpr std::string_view kPictureFilter =
    "Images (*.jpg;*.png;*.gif;*.ico;*.bmp;*.wmf;*.emf;*.rle)|"
    "*.jpg;*.png;*.gif;*.ico;*.bmp;*.wmf;*.emf;*.rle";
inline constexpr std::string_view kKeywordFileFilter = "Text files (*.txt)|*.txt|All files (*.*)|*";
inline constexpr std::string_view kMealMasterExportFilter = "Meal Master files (*.mmf)|*.mmf";
inline constexpr std::string_view kGenericExportFilter = "Generic files (*.txt)|*.txt";
inline constexpr std::string_view kPrintFileFilter = "text file (*.txt)|*.txt";
inline constexpr std::string_view kPdfFileFilter = "PDF file (*.pdf)|*.pdf";
// Programs on this platform carry no ".exe": the program choosers list
// every file.
inline constexpr std::string_view kProgramFilter = "Programs (*)|*";
inline constexpr std::string_view kStartupPriceListFilter =
    "Price lists (price.lst; *.pls; )|price.lst; *.pls";
inline constexpr std::string_view kShoppingListFilter = "MJT shoplists (*.shp)|*.shp";
inline constexpr std::string_view kMenuFilter = "MJT menus (*.mnu)|*.mnu";
// What the delete dialog of shopping lists makes of its kind word.
inline constexpr std::string_view kShoppingListDeleteFilter = "MJT Shopping Lists (*.shp)|*.shp";
inline constexpr std::string_view kPriceListSaveFilter =
    "Price lists (price.lst;*.pls)|price.lst;*.pls";
inline constexpr std::string_view kPriceListOpenFilter =
    "Price lists (price.lst,*.pls)|price.lst;*.pls";
inline constexpr std::string_view kPriceListDeleteFilter = "Price lists (*.pls)|*.pls";
inline constexpr std::string_view kPriceTextFilter = "Text files (*.txt)|*.txt|All files (*.*)|*.*";

inline constexpr std::string_view kFileFilters[] = {
    kCookbookFilter,
    kImportFilter,
    kPictureFilter,
    kKeywordFileFilter,
    kMealMasterExportFilter,
    kGenericExportFilter,
    kPrintFileFilter,
    kPdfFileFilter,
    kProgramFilter,
    kStartupPriceListFilter,
    kShoppingListFilter,
    kMenuFilter,
    kPriceListSaveFilter,
    kPriceListOpenFilter,
    kPriceListDeleteFilter,
    kPriceTextFilter,
    kShoppingListDeleteFilter,
};

}  // namespace mj
