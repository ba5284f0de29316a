/*
 * Builds the two main toolbars from one table of tools. Each Tool gives an identifier, a caption,
 * a glyph and a group, and its icon is painted at run time as a rounded tile in the group's colour
 * with the glyph on top. BuildToolbar walks the table in order, puts a separator wherever the
 * group changes, and names each action after its tool identifier, which it also stores as data.
 * These are the same identifiers the menu items carry. SetToolbarSplash switches a toolbar between
 * its plain look and a coloured background through its style sheet.
 */
#include "ui/main_toolbars.h"

#include <QAction>
#include <QFileInfo>
#include <QIcon>
#include <QLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QToolBar>
#include <optional>
#include <vector>

namespace mj {
namespace {

enum class Group { kCookbook, kRecipes, kMenu, kShopping, kNutrition, kHelp };

struct Tool {
  const char* id;
  const char* caption;  // the activity toolbar's caption
  const char* glyph;    // drawn on the button's picture
  Group group;
};

// Table order is button order. A group's tools must stay next to each other, because a separator
// is added at every change of group, so a split group would appear as two runs.
const std::vector<Tool>& Tools() {
  static const std::vector<Tool> tools = {
      {"ID_New", "New", "\u271A", Group::kCookbook},
      {"ID_Open", "Open", "\u21E7", Group::kCookbook},
      {"ID_Save", "Save As", "\u2B07", Group::kCookbook},
      {"ID_Delete", "Delete", "\u2716", Group::kCookbook},
      {"ID_Zip", "Zip", "Z", Group::kCookbook},
      {"ID_Unzip", "Unzip", "U", Group::kCookbook},
      {"ID_DeleteZip", "Del Zip", "\u2298", Group::kCookbook},
      {"ID_Import", "Import", "\u21B2", Group::kRecipes},
      {"ID_Export", "Export", "\u21B1", Group::kRecipes},
      {"ID_Editor", "Editor", "\u270E", Group::kRecipes},
      {"ID_Print", "Print", "\u25A4", Group::kRecipes},
      {"ID_Recipes", "Recipes", "\u2630", Group::kRecipes},
      {"ID_Categories", "Categories", "\u2691", Group::kRecipes},
      {"ID_Assign", "Assign", "\u2714", Group::kRecipes},
      {"ID_Calendar", "Calendar", "\u25A6", Group::kMenu},
      {"ID_Menu", "Menu", "\u2615", Group::kMenu},
      {"ID_ShoppingList", "Shopping", "\u2611", Group::kShopping},
      {"ID_ListByAisle", "By Aisle", "\u21C5", Group::kShopping},
      {"ID_Cost", "Cost", "$", Group::kShopping},
      {"ID_Coupons", "Coupons", "\u2702", Group::kShopping},
      {"ID_Aisles", "Aisles", "\u2261", Group::kShopping},
      {"ID_Prices", "Prices", "\u00A2", Group::kShopping},
      {"ID_Nutrition", "Nutrition", "\u2665", Group::kNutrition},
      {"ID_Glossary", "Terms", "Aa", Group::kNutrition},
      {"ID_Help", "Help", "?", Group::kHelp},
      {"ID_WebSite", "Web", "@", Group::kHelp},
      {"ID_AboutMJT", "About", "i", Group::kHelp},
  };
  return tools;
}

// kHelp, and any value not matched above, falls through to the grey after the switch.
QColor GroupColor(Group group) {
  switch (group) {
    case Group::kCookbook:
      return QColor(0x8a, 0x5a, 0x2b);
    case Group::kRecipes:
      return QColor(0x3b, 0x7d, 0x3a);
    case Group::kMenu:
      return QColor(0xc4, 0x6a, 0x12);
    case Group::kShopping:
      return QColor(0x2b, 0x5f, 0x9e);
    case Group::kNutrition:
      return QColor(0xa8, 0x2e, 0x3a);
    case Group::kHelp:
      break;
  }
  return QColor(0x5b, 0x5f, 0x66);
}

// A rounded tile in the group's colour with the tool's glyph, drawn at each
// size the toolbars use so it stays sharp.
QIcon ToolIcon(const Tool& tool) {
  QIcon icon;
  for (const int size : {16, 24, 32}) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Inset by half a pixel so the one-pixel outline lands on pixel centres and is not clipped at
    // the edge; at size 16 the tile is 15 by 15, starting at 0.5.
    const QRectF tile(0.5, 0.5, size - 1.0, size - 1.0);
    QLinearGradient shade(tile.topLeft(), tile.bottomLeft());
    const QColor color = GroupColor(tool.group);
    // The top of the tile is lighter and shades down to the plain group colour at the bottom.
    shade.setColorAt(0, color.lighter(135));
    shade.setColorAt(1, color);
    painter.setPen(color.darker(130));
    painter.setBrush(shade);
    // The corner radius is a fifth of the size: 3.2 px at 16 and 6.4 px at 32.
    painter.drawRoundedRect(tile, size / 5.0, size / 5.0);
    QFont font = painter.font();
    font.setBold(true);
    // A glyph longer than one UTF-16 unit, such as "Aa", gets the smaller 9/16 size. At 24 that is
    // 216/16, or 13 px, against 312/16, or 19 px after integer truncation, for a single character.
    font.setPixelSize(size * (QString::fromUtf8(tool.glyph).size() > 1 ? 9 : 13) / 16);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(tile, Qt::AlignCenter, QString::fromUtf8(tool.glyph));
    painter.end();
    // Each size is added as its own pixmap, so QIcon can use the one that matches the toolbar's
    // icon size.
    icon.addPixmap(pixmap);
  }
  return icon;
}

}  // namespace

QToolBar* BuildToolbar(ToolbarKind kind, QWidget* parent) {
  // The activity bar uses 24 px icons with captions below them; the classic bar uses 16 px icons
  // with no text.
  const bool activity = kind == ToolbarKind::kActivity;
  auto* bar =
      new QToolBar(activity ? QStringLiteral("Activities") : QStringLiteral("Classic"), parent);
  bar->setObjectName(activity ? QStringLiteral("tbrActivity") : QStringLiteral("tbrClassic"));
  bar->setMovable(false);
  bar->setIconSize(activity ? QSize(24, 24) : QSize(16, 16));
  bar->setToolButtonStyle(activity ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly);
  if (activity) {
    // Small captions keep every group on one row of an ordinary screen.
    QFont font = bar->font();
    font.setPointSizeF(font.pointSizeF() * 0.8);
    bar->setFont(font);
    bar->layout()->setSpacing(0);
  }
  std::optional<Group> previous;
  for (const Tool& tool : Tools()) {
    // previous is empty for the first tool, so no separator leads the bar; between ID_DeleteZip
    // and ID_Import the group changes and one separator is added.
    if (previous && *previous != tool.group) bar->addSeparator();
    previous = tool.group;
    QAction* action = bar->addAction(ToolIcon(tool), QString::fromLatin1(tool.caption));
    action->setObjectName(QString::fromLatin1(tool.id));
    action->setData(QString::fromLatin1(tool.id));
  }
  return bar;
}

void SetToolbarSplash(QToolBar* bar, bool on, const QString& picturePath) {
  if (!on) {
    // An empty style sheet returns the toolbar to the style's default painting.
    bar->setStyleSheet(QString());
    return;
  }
  // A style sheet rather than the palette: the style paints the toolbar from
  // the palette's plain colour, which a picture or gradient brush lacks.
  const QString background =
      QFileInfo::exists(picturePath)
          ? QStringLiteral("background-image: url(\"%1\");").arg(picturePath)
          : QStringLiteral(
                "background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #f6d365, "
                "stop:0.5 #fda085, stop:1 #9fd3e8);");
  // Without a border of its own the style would still draw its panel over it.
  bar->setStyleSheet(QStringLiteral("QToolBar { border: none; %1 }").arg(background));
}

}  // namespace mj
