/*
 * Lays out each record kind as a fixed 80-byte record with RecordWriter and reads it back with
 * RecordReader. Byte 0 holds the kind letter, and every layout places its last 32-bit field at
 * offset 76, the link of recipe records. Each Pack and Unpack pair must agree byte for byte; blank
 * gaps pad the shorter layouts out to the link.
 */
#include "store/record_layout.h"

#include "base/record.h"

namespace mj {

// 1 + 3×4 + 63 = 76, so firstRecipe sits where the other kinds keep their link.
std::string Pack(const CookbookHeader& h) {
  return RecordWriter(kRecordLength)
      .Text("B", 1)
      .Int32(h.freeHead)
      .Int32(h.lastRecord)
      .Int32(h.recipeCount)
      .Text(h.note, kNoteWidth)
      .Int32(h.firstRecipe)
      .bytes();
}

// The title fills bytes 1 to 60, and 9 blanks bring the three counts to offset 70; 70 + 3×2 = 76
// for the link.
std::string Pack(const RecipeHeadRecord& r) {
  return RecordWriter(kRecordLength)
      .Text(std::string(1, r.kind), 1)
      .Text(r.title, kTitleWidth)
      .Text("", 9)
      .Int16(r.categoryCount)
      .Int16(r.ingredientCount)
      .Int16(r.directionCount)
      .Int32(r.link)
      .bytes();
}

std::string Pack(const RecipeInfoRecord& r) {
  return RecordWriter(kRecordLength)
      .Text("N", 1)
      .Text(r.contributor, kContributorWidth)
      .Text(r.yield, kYieldWidth)
      .Text(r.prepTime, kPrepTimeWidth)
      .Int32(r.link)
      .bytes();
}

std::string Pack(const IngredientRecord& r) {
  return RecordWriter(kRecordLength)
      .Text("I", 1)
      .Text(r.ingredient, kIngredientWidth)
      .Text(r.unit, kUnitWidth)
      .Text("", 22)
      .Int32(r.link)
      .bytes();
}

// 1 + 8 + 25 = 34, and 30 blanks put the measure code at 64. Empty codes are written as "00000",
// "M" and "0", so a stored record always has them.
std::string Pack(const QuantityRecord& r) {
  return RecordWriter(kRecordLength)
      .Text("Q", 1)
      .Text(r.quantity, kQuantityWidth)
      .Text(r.preparation, kPreparationWidth)
      .Text("", 30)
      .Text(r.measureCode.empty() ? "00000" : r.measureCode, 5)
      .Text(r.databaseLetter.empty() ? "M" : r.databaseLetter, 1)
      .Text(r.foodNumber.empty() ? "0" : r.foodNumber, 6)
      .Int32(r.link)
      .bytes();
}

std::string Pack(const DirectionRecord& r) {
  return RecordWriter(kRecordLength)
      .Text("D", 1)
      .Text(r.text, kDirectionWidth)
      .Int32(r.link)
      .bytes();
}

// The kind byte is skipped and not checked here; RecipeAppender::OpenFiles checks it.
CookbookHeader UnpackHeader(std::string_view bytes) {
  RecordReader in(bytes);
  in.At(1);
  CookbookHeader h;
  h.freeHead = in.Int32();
  h.lastRecord = in.Int32();
  h.recipeCount = in.Int32();
  h.note = in.RawText(kNoteWidth);
  h.firstRecipe = in.Int32();
  return h;
}

RecipeHeadRecord UnpackRecipeHead(std::string_view bytes) {
  RecordReader in(bytes);
  RecipeHeadRecord r;
  // The kind comes from byte 0, so a deleted head record reads as 'X'.
  r.kind = KindOf(bytes);
  in.At(1);
  r.title = in.Text(kTitleWidth);
  in.At(70);
  r.categoryCount = in.Int16();
  r.ingredientCount = in.Int16();
  r.directionCount = in.Int16();
  r.link = in.Int32();
  return r;
}

RecipeInfoRecord UnpackRecipeInfo(std::string_view bytes) {
  RecordReader in(bytes);
  in.At(1);
  RecipeInfoRecord r;
  r.contributor = in.Text(kContributorWidth);
  r.yield = in.Text(kYieldWidth);
  r.prepTime = in.Text(kPrepTimeWidth);
  r.link = in.Int32();
  return r;
}

IngredientRecord UnpackIngredient(std::string_view bytes) {
  RecordReader in(bytes);
  in.At(1);
  IngredientRecord r;
  r.ingredient = in.Text(kIngredientWidth);
  r.unit = in.Text(kUnitWidth);
  // Jumps over the 22 blank bytes to the link.
  in.At(kLinkOffset);
  r.link = in.Int32();
  return r;
}

QuantityRecord UnpackQuantity(std::string_view bytes) {
  RecordReader in(bytes);
  in.At(1);
  QuantityRecord r;
  r.quantity = in.Text(kQuantityWidth);
  r.preparation = in.Text(kPreparationWidth);
  in.At(64);
  r.measureCode = in.Text(5);
  r.databaseLetter = in.Text(1);
  r.foodNumber = in.Text(6);
  r.link = in.Int32();
  return r;
}

DirectionRecord UnpackDirection(std::string_view bytes) {
  RecordReader in(bytes);
  in.At(1);
  DirectionRecord r;
  r.text = in.RawText(kDirectionWidth);  // a cut line keeps its blanks
  r.link = in.Int32();
  return r;
}

char KindOf(std::string_view bytes) {
  // An empty view, a read past the end of the file, gives ' '.
  return bytes.empty() ? ' ' : bytes[0];
}

// Works for every kind, since all of them end their data with the link at 76; on the header it
// gives firstRecipe.
std::int32_t LinkOf(std::string_view bytes) {
  RecordReader in(bytes);
  in.At(kLinkOffset);
  return in.Int32();
}

}  // namespace mj
