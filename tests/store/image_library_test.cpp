/*
 * Tests the per-cookbook picture library, where each picture is stored as an entry of one header
 * block and zero-padded 1024-byte data blocks, found through an index of block and count pointers,
 * one per recipe. The fixture creates a cookbook of three recipes and adds pictures through
 * AcceptPicture or AddImage, then reads the library and index files back raw to check their
 * layout. Replacing or removing a picture leaves its old entry as waste that WastedImageSpace
 * measures, FragText shows and DefragImageLibrary removes, a defrag AcceptPicture may offer. Other
 * tests cover rebuilding the index from entry headers, marking and renaming entries in a committed
 * change, and damaged pointers or libraries being reported without writes.
 */
#include "store/image_library.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/app_state.h"
#include "app/context.h"
#include "base/cp1252.h"
#include "base/paths.h"
#include "base/record.h"
#include "base/text_file.h"
#include "store/change_journal.h"
#include "store/cookbook.h"
#include "store/cookbook_change.h"
#include "store/recipe_delete.h"
#include "store/recipe_writer.h"
#include "support/core_session.h"

namespace mj {
namespace {

using Lines = std::vector<std::string>;

// Size of one library block, the unit of every entry, pointer block number and count.
constexpr std::size_t kBlock = 1024;

// Picture bytes that differ from picture to picture and never end in the
// zeros that pad the last block.
std::string PictureBytes(std::size_t size, int seed = 1) {
  // Each byte is 1 plus a value mod 250, so every byte lies in 1..250 and none is zero; the seed
  // shifts the pattern so that pictures differ.
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; ++i)
    bytes[i] = static_cast<char>(1 + (i * 7 + static_cast<std::size_t>(seed) * 13) % 250);
  return bytes;
}

// The entry header an AddImage of this recipe name, extension and length writes.
std::string EntryHeaderBytes(char kind, const std::string& name, const std::string& extension,
                             std::int32_t count) {
  // The header fills one block: the kind byte at offset 0, the name in 60 bytes, the 3-byte
  // extension at offset 61 and the count as a 4-byte integer, padded to kBlock; tests that compare
  // only offsets 0..60 check just the kind and the name.
  return RecordWriter(kBlock)
      .Text(std::string(1, kind), 1)
      .Text(name, 60)
      .Text(extension, 3)
      .Int32(count)
      .bytes();
}

class ImageLibraryTest : public testing::Test, protected test::CoreSession {
 protected:
  // Three recipes, so every image table in these tests has three pointers, one per recipe in index
  // order.
  ImageLibraryTest() {
    EXPECT_TRUE(CreateCookbook(ctx, dir.File("book.qkf"), Show::kNoShow, "pictures"));
    for (const char* title : {"Apple Pie", "Bean Soup", "Carrot Cake"}) AddRecipe(title);
  }

  void AddRecipe(const std::string& title) {
    Recipe recipe;
    recipe.title = title;
    ASSERT_TRUE(AppendRecipe(state, recipe, {"Bake."}, ui));
  }

  std::string Picture(const std::string& name, std::size_t size, int seed = 1) {
    const std::string path = dir.File(name);
    WriteFileAtomic(path, PictureBytes(size, seed));
    return path;
  }

  // Accepts a picture of `size` bytes as the recipe's, answering "No" to a
  // defrag offer.
  void Accept(int recipe, std::size_t size, int seed = 1) {
    // The No is queued in case the accept offers a defrag, and clearing afterwards keeps an unused
    // answer from reaching the next call.
    ui.answers.push_back(Answer::kNo);
    ASSERT_TRUE(AcceptPicture(ctx, recipe, Picture("pic.jpg", size, seed)));
    ui.answers.clear();
  }

  std::string Library() const { return ReadWholeFile(paths().ima); }
  // Reads the index file back with a separate silent UI, so its messages don't mix with the ones
  // being checked.
  ImageTable StoredIndex() const {
    ImageTable MT;
    test::ScriptedUi quiet;
    EXPECT_TRUE(GetImx(paths().imx, state.cookbook.NumRecipe, MT, quiet));
    return MT;
  }
  // Runs `edit` in a change of the cookbook's files and commits it.
  template <typename Edit>
  void InChange(Edit edit) {
    // Edits go through a change that is committed here, so each InChange call leaves the files
    // written before the next check.
    const auto change = CookbookChange::BeginFiles(paths(), ui);
    ASSERT_TRUE(change);
    edit(*change);
    change->Commit();
  }
  const CookbookPaths& paths() const { return state.cookbook.paths; }
  const ImageTable& MT() const { return state.cookbook.tables.MT; }
  // Recipes are numbered from 1 and the table is indexed from 0.
  ImagePointer Pointer(int recipe) const { return MT()[static_cast<std::size_t>(recipe - 1)]; }
  // What showing the recipe's picture writes, read back.
  std::string Shown(int recipe) {
    // An empty file name means nothing was written, which reads as an empty picture.
    const std::string file = ExtractImage(paths().ima, Pointer(recipe), ui);
    return file.empty() ? "" : ReadWholeFile(file);
  }
};

TEST_F(ImageLibraryTest, PicturesUpTo256000BytesAreAccepted) {
  struct Case {
    std::size_t size;
    bool accepted;
  };
  // 256000 bytes is exactly 250 blocks of 1024; one byte more needs a 251st block and is refused.
  for (const Case c : {Case{255999, true}, Case{256000, true}, Case{256001, false}}) {
    SCOPED_TRACE(c.size);
    ui.messages.clear();
    // Clearing recipe 1's pointer makes each case start without a picture.
    state.cookbook.tables.MT[0] = {};
    const auto shown = AcceptPicture(ctx, 1, Picture("big.jpg", c.size));
    EXPECT_EQ(shown.has_value(), c.accepted);
    if (c.accepted) {
      // Both accepted sizes need 250 data blocks; the count leaves out the header block.
      EXPECT_EQ(Pointer(1).count, 250);
      EXPECT_EQ(ui.messages.size(), 0u);
    } else {
      EXPECT_EQ(Pointer(1), ImagePointer{});
      EXPECT_EQ(ui.MessageTexts(), Lines{"Image not accepted!\r\rSelected image exceeds 250KB "
                                         "bytes.\rPlease select another one."});
    }
  }
}

TEST_F(ImageLibraryTest, EntryIsAHeaderBlockAndZeroPaddedDataBlocks) {
  const std::string picture = PictureBytes(1025);
  WriteFileAtomic(dir.File("small.gif"), picture);
  ASSERT_TRUE(AddImage(ctx, 2, dir.File("small.gif")));

  // 1025 bytes need two data blocks, so the entry is the header at block 0 plus blocks 1 and 2,
  // three blocks in all, the last one zero-padded.
  EXPECT_EQ(Pointer(2), (ImagePointer{0, 2}));
  std::string expected = EntryHeaderBytes('A', "Bean Soup", "gif", 2) + picture;
  expected.resize(3 * kBlock, '\0');
  EXPECT_EQ(Library(), expected);
  EXPECT_EQ(StoredIndex(), (ImageTable{{0, 0}, {0, 2}, {0, 0}}));

  // The next picture starts right after it.
  WriteFileAtomic(dir.File("exact.jpg"), PictureBytes(1024, 2));
  ASSERT_TRUE(AddImage(ctx, 3, dir.File("exact.jpg")));
  // 1024 bytes fit exactly one data block, so the entry starts at block 3 and the library ends
  // after block 4.
  EXPECT_EQ(Pointer(3), (ImagePointer{3, 1}));
  EXPECT_EQ(Library().size(), 5 * kBlock);
  EXPECT_EQ(StoredIndex()[2], (ImagePointer{3, 1}));
}

TEST_F(ImageLibraryTest, ShowingWritesThePictureBesideTheLibrary) {
  Accept(1, 2000);
  const std::string file = ExtractImage(paths().ima, Pointer(1), ui);
  // The shown file is written under a fixed name in the library's folder with the picture's
  // extension, and it includes the zero padding of the last block: 2000 bytes padded to 2048.
  EXPECT_EQ(file, dir.File("z1x3y2u9.jpg"));
  std::string expected = PictureBytes(2000);
  expected.resize(2 * kBlock, '\0');
  EXPECT_EQ(ReadWholeFile(file), expected);
  // An empty pointer writes nothing and returns an empty name without a message.
  EXPECT_EQ(ExtractImage(paths().ima, ImagePointer{}, ui), "");
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ImageLibraryTest, PngIsKeptLikeTheOlderFormats) {
  for (const char* name : {"photo.png", "PHOTO.PNG", "old.Bmp", "x.rle"}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(AddImage(ctx, 1, Picture(name, 300)));
    // The extension is stored lowercase at header offset 61, whatever the case of the file name.
    const std::string header =
        Library().substr(static_cast<std::size_t>(Pointer(1).block) * kBlock, kBlock);
    EXPECT_EQ(header.substr(61, 3), LowerCase(Extension(name)));
    EXPECT_EQ(FileNameOnly(ExtractImage(paths().ima, Pointer(1), ui)),
              "z1x3y2u9." + LowerCase(Extension(name)));
  }
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ImageLibraryTest, FilesOfOtherTypesAreRefused) {
  // No extension, .tif and .jpeg are each refused with their own message, and no library file is
  // created.
  EXPECT_FALSE(AddImage(ctx, 1, Picture("photo", 300)));
  EXPECT_FALSE(AddImage(ctx, 1, Picture("photo.tif", 300)));
  EXPECT_FALSE(AddImage(ctx, 1, Picture("photo.jpeg", 300)));
  const std::string noExt = dir.File("photo");
  const std::string tif = dir.File("photo.tif");
  EXPECT_EQ(ui.MessageTexts(),
            (Lines{"AddImage:  Error... Image file\r\r" + noExt +
                       "\r\rhas no extension (e.g.,  .gif, .jpg, .png, .wmf, .bmp, etc)",
                   "AddImage:  Image file \r\r" + tif + "\r\rhas unrecognizable extension.",
                   "AddImage:  Image file \r\r" + dir.File("photo.jpeg") +
                       "\r\rhas unrecognizable extension."}));
  EXPECT_FALSE(FileExists(paths().ima));
  EXPECT_EQ(Pointer(1), ImagePointer{});
}

TEST_F(ImageLibraryTest, BrowseOffersTheKeptFormats) {
  ui.ChooseNext(dir.File("a.PNG"));
  EXPECT_EQ(BrowseForPicture(ui, dir.path()), dir.File("a.PNG"));
  ui.ChooseNext(dir.File("a.tif"));
  // A rejected extension returns nothing with a message; the next call, with no choice queued,
  // acts as a cancel with no message, yet all three calls open a dialog.
  EXPECT_EQ(BrowseForPicture(ui, dir.path()), std::nullopt);
  EXPECT_EQ(BrowseForPicture(ui, dir.path()), std::nullopt);  // cancelled
  ASSERT_EQ(ui.dialogs.size(), 3u);
  EXPECT_EQ(ui.dialogs[0].title, "Select an Image for This Recipe");
  EXPECT_EQ(ui.dialogs[0].filter,
            "Images (*.jpg;*.png;*.gif;*.ico;*.bmp;*.wmf;*.emf;*.rle)|"
            "*.jpg;*.png;*.gif;*.ico;*.bmp;*.wmf;*.emf;*.rle");
  EXPECT_EQ(ui.dialogs[0].folder, dir.path());
  EXPECT_EQ(ui.MessageTexts(), Lines{"File must have an extension of one of these types:"
                                     ".bmp, .ico, .gif, .jpg, .png, .wmf, .emf, or .rle"});
}

TEST_F(ImageLibraryTest, RemovingStoresNoPicture) {
  Accept(1, 500);
  // An empty file name removes the picture, but the old entry is not taken out of the library.
  const auto shown = AcceptPicture(ctx, 1, "");
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->file, "");
  EXPECT_EQ(Pointer(1), ImagePointer{});
  EXPECT_EQ(StoredIndex()[0], ImagePointer{});
  EXPECT_EQ(Library().size(), 2 * kBlock);  // the old entry stays as waste
}

TEST_F(ImageLibraryTest, PointersOfALostLibraryAreDroppedByTheFirstPicture) {
  // Pointers left from a library that no longer exists; once the first picture creates the
  // library, every pointer but the new one is cleared.
  state.cookbook.tables.MT = {{4, 2}, {0, 0}, {9, 1}};
  ASSERT_TRUE(AcceptPicture(ctx, 2, Picture("p.jpg", 100)));
  EXPECT_EQ(MT(), (ImageTable{{0, 0}, {0, 1}, {0, 0}}));
  EXPECT_EQ(StoredIndex(), MT());
}

TEST_F(ImageLibraryTest, ReplacingLeavesWasteThatTheDefragRemoves) {
  Accept(1, 3000, 1);  // 1 header + 3 blocks
  Accept(2, 1000, 2);  // 1 + 1
  Accept(1, 5000, 3);  // 1 + 5; the first entry is now waste
  // The waste is recipe 1's old 4-block entry, 4 × 1024 bytes, in a library of 4 + 2 + 6 = 12
  // blocks.
  EXPECT_EQ(WastedImageSpace(paths().ima, MT()), 4 * 1024);
  EXPECT_EQ(Library().size(), 12 * kBlock);
  const std::string first = Shown(1);
  const std::string second = Shown(2);

  // The defrag rewrites only the live entries, 6 + 2 = 8 blocks, and the shown pictures stay byte
  // for byte the same.
  ASSERT_TRUE(DefragImageLibrary(ctx));
  // Recipe order: recipe 1's picture first, then recipe 2's.
  EXPECT_EQ(MT(), (ImageTable{{0, 5}, {6, 1}, {0, 0}}));
  EXPECT_EQ(StoredIndex(), MT());
  EXPECT_EQ(Library().size(), 8 * kBlock);
  EXPECT_EQ(Library().substr(0, 61), EntryHeaderBytes('A', "Apple Pie", "jpg", 5).substr(0, 61));
  EXPECT_EQ(Library().substr(6 * kBlock, 61),
            EntryHeaderBytes('A', "Bean Soup", "jpg", 1).substr(0, 61));
  EXPECT_EQ(WastedImageSpace(paths().ima, MT()), 0);
  EXPECT_EQ(Shown(1), first);
  EXPECT_EQ(Shown(2), second);
  // The temporary copy of the library is gone after the defrag.
  EXPECT_FALSE(FileExists(NewCopyPath(paths().ima)));
  EXPECT_EQ(ui.MessageTexts().back(),
            "Size before defrag:  0.01 MB\rSize after defrag:     0.01 MB");
}

TEST_F(ImageLibraryTest, RecipesSharingAPictureKeepOneCopy) {
  Accept(1, 2000);
  Accept(2, 500);
  state.cookbook.tables.MT[2] = Pointer(1);  // a copied recipe takes its source's entry
  // A pointer that two recipes share is not waste, and the defrag writes its entry once, giving
  // both recipes block 0.
  EXPECT_EQ(WastedImageSpace(paths().ima, MT()), 0);
  ASSERT_TRUE(DefragImageLibrary(ctx));
  EXPECT_EQ(MT(), (ImageTable{{0, 2}, {3, 1}, {0, 2}}));
  EXPECT_EQ(Library().size(), 5 * kBlock);
}

TEST_F(ImageLibraryTest, WasteAboveOneMegabyteOffersADefrag) {
  for (int seed = 1; seed <= 5; ++seed) Accept(1, 250000, seed);  // 4 old entries of 246 blocks
  // 250000 bytes need 245 data blocks plus a header, 246 blocks; four old entries are 984 blocks,
  // 1,007,616 bytes, shown as .98 MB and under the 1MB at which the offer is made, so no question
  // has been asked yet.
  EXPECT_EQ(FragText(WastedImageSpace(paths().ima, MT())), "Frag:  .98 MB");
  EXPECT_TRUE(ui.questions.empty());

  ui.answers.push_back(Answer::kYes);
  // Replacing the fifth picture makes a fifth old entry, 1,259,520 bytes of waste, so the offer is
  // made; with Yes the library shrinks to the new 100-byte picture's two blocks and the frag text
  // is empty.
  const auto shown = AcceptPicture(ctx, 1, Picture("p.jpg", 100));
  ASSERT_TRUE(shown);
  EXPECT_EQ(ui.questions, Lines{"Your image library for this cookbook has > 1MB wasted space from "
                                "previous image deletions and changes.\r\rDefrag it now?"});
  EXPECT_EQ(ui.progressCaptions, Lines{"Defragging Image Library"});
  EXPECT_EQ(shown->frag, "");
  EXPECT_EQ(MT()[0], (ImagePointer{0, 1}));
  EXPECT_EQ(Library().size(), 2 * kBlock);
  EXPECT_EQ(ReadWholeFile(shown->file).substr(0, 100), PictureBytes(100));
}

TEST_F(ImageLibraryTest, DecliningTheDefragShowsTheWaste) {
  for (int seed = 1; seed <= 6; ++seed) Accept(1, 250000, seed);
  ui.answers.push_back(Answer::kNo);
  // Six pictures leave five old entries, 1,259,520 bytes, so both the sixth accept and this one
  // ask; declined, the waste stays and reads 1,259,520 / 1,024,000 = 1.23 MB.
  const auto shown = AcceptPicture(ctx, 2, Picture("p.jpg", 100));
  ASSERT_TRUE(shown);
  EXPECT_EQ(ui.questions.size(), 2u);
  EXPECT_TRUE(ui.progressCaptions.empty());
  EXPECT_EQ(shown->frag, "Frag:  1.23 MB");
}

TEST_F(ImageLibraryTest, FragFigure) {
  struct Case {
    std::int64_t bytes;
    std::string text;
  };
  // The cases fit a megabyte of 1,024,000 bytes and a figure shown only above 0.01 MB: 10240 bytes
  // is exactly .01 and shows nothing, 10241 shows .01, 1290000 is 1.2597 and rounds to 1.26, and a
  // whole number keeps its point, as in 2.
  for (const Case& c :
       {Case{0, ""}, Case{10240, ""}, Case{10241, "Frag:  .01 MB"}, Case{1536000, "Frag:  1.5 MB"},
        Case{2048000, "Frag:  2. MB"}, Case{1290000, "Frag:  1.26 MB"}})
    EXPECT_EQ(FragText(c.bytes), c.text) << c.bytes;
}

TEST_F(ImageLibraryTest, MissingIndexReadsAsNoPicturesAndIsWrittenOnlyForTheOpenCookbook) {
  ImageTable read{{5, 5}};
  // Reading by path gives one empty pointer per recipe and creates nothing.
  ASSERT_TRUE(GetImx(dir.File("none.imx"), 3, read, ui));
  EXPECT_EQ(read, ImageTable(3));
  EXPECT_FALSE(FileExists(dir.File("none.imx")));

  RemoveFile(paths().imx);
  state.cookbook.tables.MT = {{5, 5}};
  // Reading for the open cookbook writes the missing index: three empty pointers of 8 bytes each,
  // 24 zero bytes.
  ASSERT_TRUE(GetImx(state.cookbook, ui));
  EXPECT_EQ(MT(), ImageTable(3));
  EXPECT_EQ(ReadWholeFile(paths().imx), std::string(24, '\0'));
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ImageLibraryTest, ShortIndexReadsMissingPointersAsNone) {
  // One packed pointer is 8 bytes, so the two missing pointers read as empty.
  WriteFileAtomic(dir.File("short.imx"), PackImagePointers({{7, 3}}));
  ImageTable MT;
  ASSERT_TRUE(GetImx(dir.File("short.imx"), 3, MT, ui));
  EXPECT_EQ(MT, (ImageTable{{7, 3}, {0, 0}, {0, 0}}));
  EXPECT_EQ(ReadWholeFile(dir.File("short.imx")).size(), 8u);  // read, not rewritten
}

TEST_F(ImageLibraryTest, PutImxOfTheOpenCookbookWritesItsPointersAsOneChange) {
  CookbookState empty;
  empty.paths = paths();
  empty.paths.imx = dir.File("empty.imx");
  // A cookbook without recipes has nothing to write, which counts as success.
  EXPECT_TRUE(PutImx(empty, ui)) << "a cookbook without recipes";
  EXPECT_FALSE(FileExists(empty.paths.imx));

  state.cookbook.tables.MT = {{0, 1}, {0, 0}, {4, 2}};
  ASSERT_TRUE(PutImx(state.cookbook, ui));
  EXPECT_EQ(StoredIndex(), MT());

  // A write that fails leaves the index, and the table, as they were.
  const std::string before = ReadWholeFile(paths().imx);
  // A symlink at the copy's path pointing into a missing folder makes writing the new copy fail.
  std::filesystem::create_symlink(dir.File("gone/x.imx"), NewCopyPath(paths().imx));
  state.cookbook.tables.MT.resize(2);
  EXPECT_FALSE(PutImx(state.cookbook, ui));
  EXPECT_EQ(ui.MessageTexts().size(), 1u);
  EXPECT_EQ(ui.MessageTexts()[0].rfind("PutImx:  VB Error ", 0), 0u) << ui.MessageTexts()[0];
  EXPECT_EQ(ReadWholeFile(paths().imx), before);
  EXPECT_EQ(MT().size(), 2u);
  // No change journal is left after the failed write.
  EXPECT_FALSE(FileExists(JournalPath(paths())));
}

TEST_F(ImageLibraryTest, RebuildFindsEachRecipesLatestPictureByName) {
  // Pictures land at blocks 0..3, 4..5, 6..8 and 9..10, so recipe 1's latest is {6, 2}; recipe 3's
  // entry is then marked deleted.
  Accept(1, 3000, 1);
  Accept(2, 1000, 2);
  Accept(1, 2000, 3);  // recipe 1's newer picture
  Accept(3, 700, 4);
  // A deleted entry names nobody.
  InChange([&](CookbookChange& change) { MarkImageDeleted(change, Pointer(3)); });
  const ImageTable before = MT();
  // Entries of recipes no longer in the cookbook and of unknown types are no one's.
  std::string library = Library();
  library += EntryHeaderBytes('A', "Gone Stew", "jpg", 1) + std::string(kBlock, 'x');
  library += EntryHeaderBytes('A', "Bean Soup", "tif", 1) + std::string(kBlock, 'x');
  WriteFileAtomic(paths().ima, library);
  RemoveFile(paths().imx);
  state.cookbook.tables.MT.assign(3, {});

  // The rebuild gives recipe 1 its later entry, recipe 2 its only one and recipe 3 none, since its
  // entry is deleted and the appended entries name no recipe or have a refused type.
  ASSERT_TRUE(RebuildImageIndex(ctx));
  EXPECT_EQ(MT(), (ImageTable{before[0], before[1], {0, 0}}));
  EXPECT_EQ(MT()[0], (ImagePointer{6, 2}));
  EXPECT_EQ(StoredIndex(), MT());
  EXPECT_EQ(ui.MessageTexts().back(), "Image index rebuilt!\r\rCookbook:  BOOK");
}

TEST_F(ImageLibraryTest, DeletingAndRenamingChangeOnlyTheEntryHeader) {
  Accept(2, 1500);
  const std::string before = Library();
  InChange([&](CookbookChange& change) { MarkImageDeleted(change, Pointer(2)); });
  std::string expected = before;
  // Marking an entry deleted changes only its kind byte, to 'D'.
  expected[0] = 'D';
  EXPECT_EQ(Library(), expected);

  // A re-saved recipe keeps its picture: the entry is renamed and live again.
  InChange(
      [&](CookbookChange& change) { RenameImageEntry(change, Pointer(2), "  Black Bean Soup  "); });
  // The rename trims the name and sets the kind back to 'A'; only the first 61 bytes are compared
  // because extension and count are left as they were.
  expected.replace(0, 61, EntryHeaderBytes('A', "Black Bean Soup", "", 0).substr(0, 61));
  EXPECT_EQ(Library(), expected);

  // Nothing happens without a picture or where no entry header is, however
  // far the pointer reaches.
  for (const ImagePointer p : {ImagePointer{0, 0}, ImagePointer{1, 1}, ImagePointer{40, 1},
                               ImagePointer{INT32_MAX, 1}, ImagePointer{-1, 1}}) {
    // Block 1 is a data block of recipe 2's entry, 40 and INT32_MAX lie past the end and -1 is
    // negative, so none of these may write.
    InChange([&](CookbookChange& change) {
      MarkImageDeleted(change, p);
      RenameImageEntry(change, p, "Other");
    });
  }
  EXPECT_EQ(Library(), expected);
  RemoveFile(paths().ima);
  // With no library, marking an entry deleted neither throws nor creates the file.
  InChange([&](CookbookChange& change) { EXPECT_NO_THROW(MarkImageDeleted(change, Pointer(2))); });
  EXPECT_FALSE(FileExists(paths().ima));
}

// Saving an edited recipe deletes and appends it again; its picture goes with
// it under the new name, and only deleting the recipe lets the picture go.
TEST_F(ImageLibraryTest, PictureFollowsASavedRecipeAndLeavesWithItsDeletion) {
  Accept(1, 1500);
  Recipe edited;
  edited.title = "Apple Tart";
  // The edited recipe is deleted and appended, so it comes back as recipe 3 with the picture
  // pointer, and the entry's header takes the new title.
  ASSERT_EQ(StoreEditedRecipe(state, 1, edited, {"Bake."}, ui), 3);
  EXPECT_EQ(Pointer(3), (ImagePointer{0, 2}));
  EXPECT_EQ(Library().substr(0, 61), EntryHeaderBytes('A', "Apple Tart", "", 0).substr(0, 61));
  RemoveFile(paths().imx);
  // Rebuilding by name finds the renamed entry for recipe 3 only.
  ASSERT_TRUE(RebuildImageIndex(ctx));
  EXPECT_EQ(MT(), (ImageTable{{0, 0}, {0, 0}, {0, 2}}));

  ASSERT_TRUE(DeleteRecipes(state, {3}, ui));
  EXPECT_EQ(Library()[0], 'D');
  // Deleting the recipe marks its entry deleted, so its 3 blocks, a header and two data blocks,
  // become waste.
  EXPECT_EQ(WastedImageSpace(paths().ima, MT()), 3 * 1024);
}

TEST_F(ImageLibraryTest, BadTypeOnTheHeaderIsShownWithoutExtension) {
  Accept(1, 100);
  std::string library = Library();
  // Offset 61 holds the extension; an unknown one gives the shown file no extension and brings the
  // bad-type message.
  library.replace(61, 3, "tif");
  WriteFileAtomic(paths().ima, library);
  EXPECT_EQ(ExtractImage(paths().ima, Pointer(1), ui), dir.File("z1x3y2u9"));
  EXPECT_EQ(
      ui.MessageTexts(),
      Lines{"ShowImage:  Bad image type on image header.\r\rIf you can edit the image (Edit "
            "button on image window),\ryou should save it in one of these formats:\r\r"
            "jpg  png  gif  wmf  emf  ico  rle  bmp\r\rand then use Browse... to reload it."});
}

// A damaged library or index is reported, never read past its end, and left
// as it was.
TEST_F(ImageLibraryTest, DamageIsReportedAndNothingIsWritten) {
  struct Case {
    const char* what;
    ImagePointer pointer;       // recipe 2's pointer (its entry is blocks 3..5)
    std::size_t libraryLength;  // the library cut to this length
    const char* fault;
  };
  const std::string advice =
      "You should rebuild the image index for this cookbook\r(Tools... Data Management... "
      "Cookbooks tab... Rebuild Cookbook Image Index...)";
  const Case cases[] = {
      {"header past the end",
       {40, 2},
       6 * kBlock,
       "image in image index lies past the end of the archive\r\rBlock in image index:  40\r"
       "Length in image index:  2\rBlocks in archive:  6"},
      {"data past the end",
       {3, 9},
       6 * kBlock,
       "image in image index lies past the end of the archive\r\rBlock in image index:  3\r"
       "Length in image index:  9\rBlocks in archive:  6"},
      {"truncated library",
       {3, 2},
       5 * kBlock + 100,
       "image in image index lies past the end of the archive\r\rBlock in image index:  3\r"
       "Length in image index:  2\rBlocks in archive:  5"},
      {"negative block",
       {-1, 2},
       6 * kBlock,
       "image in image index lies past the end of the archive\r\rBlock in image index:  -1\r"
       "Length in image index:  2\rBlocks in archive:  6"},
      {"lengths disagree",
       {3, 1},
       6 * kBlock,
       "image length in archive <> image length in image index\r\rLength in archive:  2\r"
       "Length in image index:  1"},
      {"no header there",
       {4, 1},
       6 * kBlock,
       "no image header in archive where the image index points\r\rBlock in image index:  4\r"
       "Length in image index:  1"},
      {"the largest block",
       {INT32_MAX, 2},
       6 * kBlock,
       "image in image index lies past the end of the archive\r\rBlock in image index:  "
       "2147483647\rLength in image index:  2\rBlocks in archive:  6"},
      {"a million blocks",
       {3, 1000000},
       6 * kBlock,
       "image in image index lies past the end of the archive\r\rBlock in image index:  3\r"
       "Length in image index:  1000000\rBlocks in archive:  6"},
      {"the largest count",
       {3, INT32_MAX},
       6 * kBlock,
       "image in image index lies past the end of the archive\r\rBlock in image index:  3\r"
       "Length in image index:  2147483647\rBlocks in archive:  6"},
  };
  // Each picture is 2048 bytes, two data blocks plus a header, so recipe 1 holds blocks 0..2 and
  // recipe 2 blocks 3..5, six blocks in all.
  Accept(1, 2048, 1);
  Accept(2, 2048, 2);
  const std::string intact = Library();
  const std::string index = ReadWholeFile(paths().imx);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from the intact library cut to its length; a partial last block does not
    // count, so 5 × 1024 + 100 bytes reads as 5 blocks.
    WriteFileAtomic(paths().ima, intact.substr(0, c.libraryLength));
    const std::string damaged = Library();
    // Only the pointer in memory is damaged; the index file keeps the good one and must stay as it
    // was.
    state.cookbook.tables.MT[1] = c.pointer;
    ui.messages.clear();
    RemoveFile(dir.File("z1x3y2u9.jpg"));

    // Showing and defragging must each refuse the same fault, leaving no shown file, no library
    // copy and the pointer as it was set.
    EXPECT_EQ(ExtractImage(paths().ima, c.pointer, ui), "");
    EXPECT_FALSE(FileExists(dir.File("z1x3y2u9.jpg")));
    EXPECT_FALSE(DefragImageLibrary(ctx));
    EXPECT_EQ(ui.MessageTexts(),
              (Lines{"ShowImage:  " + std::string(c.fault) + "\r\r" + advice,
                     "Error in DefragImageLibrary..." + std::string(c.fault) + "\rRecipe:  2\r\r" +
                         advice + "\r\rThe image library has not been changed."}));
    EXPECT_EQ(Library(), damaged);
    EXPECT_EQ(ReadWholeFile(paths().imx), index);
    EXPECT_EQ(MT()[1], c.pointer);
    EXPECT_FALSE(FileExists(NewCopyPath(paths().ima)));
  }
}

TEST_F(ImageLibraryTest, RebuildSkipsAPictureCutOffByTheEnd) {
  Accept(1, 2048, 1);
  Accept(2, 2048, 2);
  // The library is cut 10 bytes into block 5, so recipe 2's entry at blocks 3..5 is incomplete and
  // left out, while recipe 1's is kept.
  WriteFileAtomic(paths().ima, Library().substr(0, 5 * kBlock + 10));
  ASSERT_TRUE(RebuildImageIndex(ctx));
  EXPECT_EQ(MT(), (ImageTable{{0, 2}, {0, 0}, {0, 0}}));
}

// Counts read from the index or an entry header may be anything up to the
// largest a 4-byte field holds: they are damage, never arithmetic that wraps.
TEST_F(ImageLibraryTest, TheLargestCountsAreNoPictures) {
  Accept(1, 2048);
  // Only recipe 1's entry exists and it is in use, so pointers with the largest counts add no
  // waste.
  EXPECT_EQ(WastedImageSpace(paths().ima, {{0, 2}, {INT32_MAX, INT32_MAX}, {0, INT32_MAX}}), 0);
  std::string library = Library();
  library += EntryHeaderBytes('A', "Bean Soup", "jpg", INT32_MAX) + std::string(kBlock, 'x');
  library += EntryHeaderBytes('A', "Carrot Cake", "jpg", 1000000) + std::string(kBlock, 'x');
  WriteFileAtomic(paths().ima, library);
  // Entries claiming INT32_MAX or a million blocks run past the end and are given to no recipe.
  ASSERT_TRUE(RebuildImageIndex(ctx));
  EXPECT_EQ(MT(), (ImageTable{{0, 2}, {0, 0}, {0, 0}}));
}

TEST_F(ImageLibraryTest, DefragWithoutLibraryReportsIt) {
  // Without a library file the defrag fails with a not-found message.
  EXPECT_FALSE(DefragImageLibrary(ctx));
  EXPECT_EQ(ui.MessageTexts(), Lines{"DefragImageLibrary: File not found."});
}

}  // namespace
}  // namespace mj
