#pragma once
// A recipe's picture on the printed page.
#include <string>
#include <string_view>

#include "store/image_index.h"

namespace mj {

class PrintEngine;

// The bytes of the picture the pointer reaches in the image library; "" when
// there is none or its entry cannot be read (a damaged library prints the
// recipe without its picture).
std::string ReadPictureBytes(const std::string& imaPath, const ImagePointer& p);

// Draws the picture at the current position, or at the top of the next page
// when it would run off this one, at most 3 inches wide, and moves the
// position below it. The height it took; 0 for bytes the device
// cannot show. Throws PrintError.
int PrintRecipePicture(PrintEngine& engine, std::string_view bytes);

}  // namespace mj
