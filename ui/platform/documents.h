#ifndef VELLMAR_UI_PLATFORM_DOCUMENTS_H
#define VELLMAR_UI_PLATFORM_DOCUMENTS_H

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QString>
#include <QUrl>

namespace vellmar::ui {

// A folder as the file system names it: on Linux its bytes, which need not
// be text in the locale's encoding. Empty (std::nullopt) where it cannot be
// known; such a folder is not searched.
using Folder = std::optional<std::filesystem::path>;

// A path given as Qt's text, as the file system names it, and back.
std::filesystem::path NativePath(const QString& path);
QString PathText(const std::filesystem::path& path);

// The program's own data folder, where an install puts its documents; start-up
// sets it (an empty path, the default, means none). Returns the old one.
Folder SetDataFolder(Folder folder);
QString SetDataFolder(const QString& folder);

// Where a document was looked for and what was found.
struct DocumentLookup {
    QUrl url;                               // the readable document; empty when there is none
    std::filesystem::path unreadable;       // else the folder whose document cannot be read,
    std::string unreadableWhy;              // and why
    std::vector<std::filesystem::path> searched;  // the folders that do not hold it
    std::vector<std::pair<std::filesystem::path, std::string>> unsearchable;  // could not be searched, and why
    bool currentUnknown = false;  // the current folder could not be known
    bool dataUnknown = false;     // nor the data folder
};

// Looks for the document of this name in the process's current directory,
// else in the data folder. The first folder that holds it decides.
DocumentLookup LookUpDocument(const QString& name);

// The document of this name in the process's current directory, else in the
// data folder; an empty URL when neither holds it, or when the first that
// holds it cannot be read. A folder that cannot be searched is passed over.
QUrl LocalDocument(const QString& name);

}  // namespace vellmar::ui

#endif
