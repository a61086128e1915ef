#pragma once

#include <QString>

// The file behind a question's or answer's picture source, which is FOLDER_ASSETS + "/images/"
// + the stored name. Only a plain stored name inside that folder of the install folder
// resolves; anything else (another folder, "..", a separator in the name) gives empty.
class BankPicture
{
public:
    BankPicture() = delete;
    static QString filePath(const QString &source);
};
