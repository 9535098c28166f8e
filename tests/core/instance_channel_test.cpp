/*
 * Tests how the per-user, per-display channel name is built and how the running copy reads the
 * file names another launch hands over. The channel name joins the user number with the first
 * non-empty display argument, with ":" and "/" turned into "_". Read feeds each message in
 * 7000-byte pieces, so the reader must keep its state across Add calls before Current and Files
 * are checked.
 */
#include "app/instance_channel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qm {
namespace {

TEST(InstanceChannel, OneChannelPerUserAndDisplay) {
    EXPECT_EQ(InstanceChannelName(1000, "", ":0"), "instance-1000-_0");
    EXPECT_EQ(InstanceChannelName(1000, "wayland-1", ":0"), "instance-1000-wayland-1");
    EXPECT_EQ(InstanceChannelName(1001, "", ":0"), "instance-1001-_0");
    EXPECT_EQ(InstanceChannelName(0, "", ""), "instance-0-");
    // Dots stay and only the slashes change, so the display name adds no path parts.
    EXPECT_EQ(InstanceChannelName(5, "/run/../x", ""), "instance-5-_run_.._x");
    EXPECT_NE(InstanceChannelName(1000, "", ":0"), InstanceChannelName(1000, "", ":1"));
}

std::vector<std::string> Read(const std::string& message, HandOverReader::State expected) {
    HandOverReader reader;
    // Arrives in pieces, as a socket delivers it.
    for (std::size_t at = 0; at < message.size(); at += 7000)
        reader.Add(std::string_view(message).substr(at, 7000));
    EXPECT_EQ(reader.Current(), expected);
    return reader.Files();
}

TEST(InstanceChannel, RunningCopyTakesOnlyWhatItShould) {
    using State = HandOverReader::State;
    const std::vector<std::string> good = {"/site/a.html", "/site/\xe9t\xe9 b.htm"};
    EXPECT_EQ(Read(EncodeHandOver(good), State::Complete), good);
    EXPECT_EQ(Read(EncodeHandOver({}), State::Complete), std::vector<std::string>{});
    // Ten bytes of a valid message leave the reader Incomplete and yield no names at all.
    EXPECT_EQ(Read(EncodeHandOver(good).substr(0, 10), State::Incomplete),
              std::vector<std::string>{});

    // Names that are dropped, one by one.
    const std::vector<std::string> dropped = {"/a\nb.html", "/a\rb.html", "relative.html",
                                              "/" + std::string(kMaxHandedNameBytes, 'x')};
    // Each dropped name is skipped alone, and the message still ends Complete with the one good
    // name.
    std::vector<std::string> mixed = dropped;
    mixed.push_back("/kept.html");
    EXPECT_EQ(Read(EncodeHandOver(mixed), State::Complete), std::vector<std::string>{"/kept.html"});

    // Messages refused whole: a 100 MB name, too many names.
    EXPECT_EQ(Read("/" + std::string(100 << 20, 'x'), State::Refused), std::vector<std::string>{});
    // One name over kMaxHandedNames refuses the whole message.
    EXPECT_EQ(Read(EncodeHandOver(std::vector<std::string>(kMaxHandedNames + 1, "/a.html")),
                   State::Refused),
              std::vector<std::string>{});
    // Exactly kMaxHandedNames names are all kept, so the limit itself is allowed.
    EXPECT_EQ(
        Read(EncodeHandOver(std::vector<std::string>(kMaxHandedNames, "/a.html")), State::Complete)
            .size(),
        kMaxHandedNames);
}

} // namespace
} // namespace qm
