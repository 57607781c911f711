#pragma once

#include <optional>
#include <string>

/// Fetches the content that an app store keeps apart from the program, in a main file and a patch file.
class ExpansionDownloader {
public:
    virtual ~ExpansionDownloader() = default;

    virtual bool runsOnAndroid() const = 0;
    /// The game's public key at the store, as Base64.
    virtual void setPublicKey(const std::string& key) = 0;

    /// Nothing when the device has no storage for the files.
    virtual std::optional<std::string> folder() const = 0;
    /// The path, or nothing while the file is missing.
    virtual std::optional<std::string> mainFile() const = 0;
    virtual std::optional<std::string> patchFile() const = 0;

    /// Begins the store's own download, after which `mainFile` is there.
    virtual void fetchMainFile() = 0;
};
