// The persisted property set: NibbleText, the stream bytes, round trips through the three
// persistence interfaces, the Import/Export prefix, and refused input.
#include "dtm_fixture.h"
#include "persistence_format.h"
#include "platform/typelib.h"

namespace dtm_test {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Judging by the expected values, the byte goes into bits 4 to 11 of its unit, low nibble above
// high nibble: 0x12 becomes 0x4214 and 0x5A becomes 0x4A54. All data units follow the lead unit
// 0x4004.
TEST(NibbleTextTest, EncodesEachByteIntoOneUnitAfterTheLeadUnit) {
    const Bytes bytes{0x00, 0x12, 0x5A, 0xFF};
    EXPECT_EQ(dtm::NibbleText(bytes), (std::u16string{0x4004, 0x4004, 0x4214, 0x4A54, 0x4FF4}));
    EXPECT_EQ(dtm::NibbleBytes(dtm::NibbleText(bytes)), bytes);
    // The other bits of a unit are not examined; the lead unit alone is no data.
    EXPECT_EQ(dtm::NibbleBytes(std::u16string{0x4004, 0x4A5F, 0xBA50}), (Bytes{0x5A, 0x5A}));
    EXPECT_TRUE(dtm::NibbleBytes(std::u16string{0x4004}).empty());
    EXPECT_TRUE(dtm::NibbleBytes(u"").empty());
}

// The stream of an object without inner object: version, 0, 0, "", "", the lead unit.
const Bytes kFreshStream{0x00, 0x03, 0x00, 0x00,                          // version 0x300
                         0x03, 0x00, 0x00, 0x00, 0x00, 0x00,              // MajorVersion
                         0x03, 0x00, 0x00, 0x00, 0x00, 0x00,              // MinorVersion
                         0x08, 0x00, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00,  // FDTClassName ""
                         0x08, 0x00, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00,  // SubDeviceType ""
                         0x08, 0x00, 0x04, 0x00, 0x00, 0x00, 0x04, 0x40, 0x00, 0x00};  // InternalDtmData

// A fresh object is clean. Its Save writes exactly kFreshStream, and GetSizeMax gives no size
// estimate.
TEST_F(DtmTest, StreamOfAFreshObjectHoldsTheDefaults) {
    auto dtm = makeDtm();
    auto persist = as<IPersistStreamInit>(dtm);
    EXPECT_EQ(persist->IsDirty(), S_FALSE);
    ComPtr<IStream> stream;
    ASSERT_EQ(CreateStreamOnBytes({}, stream.put()), S_OK);
    ASSERT_EQ(persist->Save(stream.get(), 1), S_OK);
    EXPECT_EQ(bytesOf(stream.get()), kFreshStream);
    EXPECT_EQ(persist->GetSizeMax(nullptr), E_NOTIMPL);
}

TEST_F(DtmTest, StreamRoundTripCarriesTheSettingsAndTheInnerObjectsData) {
    auto& script = installRuntime();
    script.data = {0x12, 0x5A};
    ComPtr<IStream> stream;
    ASSERT_EQ(CreateStreamOnBytes({}, stream.put()), S_OK);
    {
        auto dtm = makeDtm();
        ASSERT_EQ(initNew(dtm, u"Tulo"), S_OK);
        ASSERT_EQ(dtm->put_MajorVersion(7), S_OK);
        ASSERT_EQ(dtm->put_MinorVersion(-2), S_OK);
        ASSERT_EQ(as<IPersistStreamInit>(dtm)->Save(stream.get(), 1), S_OK);
    }
    const Bytes saved = bytesOf(stream.get());
    // The expected end of the stream: tag 0x08, then a byte count of 8 covering the lead unit,
    // 0x4214, 0x4A54 and the closing zero unit, which together encode the inner object's bytes
    // 0x12 and 0x5A.
    const Bytes tail{0x08, 0x00, 0x08, 0x00, 0x00, 0x00, 0x04, 0x40, 0x14, 0x42, 0x54, 0x4A, 0x00, 0x00};
    ASSERT_GE(saved.size(), tail.size());
    EXPECT_EQ(Bytes(saved.end() - tail.size(), saved.end()), tail);

    // Cleared so that the check below can only pass if Load hands the saved bytes to the newly
    // created inner object.
    script.data.clear();
    auto restored = makeDtm();
    ASSERT_EQ(stream->Seek(0, STREAM_SEEK_SET, nullptr), S_OK);
    auto persist = as<IPersistStreamInit>(restored);  // nothing known yet: the own interface
    // Makes the object dirty before Load, so the S_FALSE after it shows that a successful Load
    // clears the flag.
    ASSERT_EQ(restored->put_MajorVersion(1), S_OK);
    EXPECT_EQ(persist->IsDirty(), S_OK);
    ASSERT_EQ(persist->Load(stream.get()), S_OK);
    EXPECT_EQ(persist->IsDirty(), S_FALSE);
    std::int32_t major = 0, minor = 0;
    restored->get_MajorVersion(&major);
    restored->get_MinorVersion(&minor);
    EXPECT_EQ(major, 7);
    EXPECT_EQ(minor, -2);
    EXPECT_EQ(fdtClassName(restored), u"QORS.BO");
    EXPECT_EQ(script.data, (Bytes{0x12, 0x5A}));  // handed to the new inner object
}

// The stream holds an empty FDTClassName, so loading it drops the inner object created from
// "QORS.BO".
TEST_F(DtmTest, LoadingTheFreshStreamDetachesTheInnerObjectAgain) {
    auto& script = installRuntime();
    auto dtm = makeDtm();
    ASSERT_EQ(dtm->put_FDTClassName(BStr(u"QORS.BO").get()), S_OK);
    ComPtr<IStream> stream;
    ASSERT_EQ(CreateStreamOnBytes(kFreshStream, stream.put()), S_OK);
    ASSERT_EQ(as<IPersistStreamInit>(dtm)->Load(stream.get()), S_OK);
    // Still 1: the Load created nothing new.
    EXPECT_EQ(script.created, 1);
    EXPECT_EQ(fdtClassName(dtm), u"");
    // Detached, nothing to create from, and InitNew now succeeds without inner object.
    VARIANT_BOOL out = VARIANT_TRUE;
    EXPECT_EQ(initNew(dtm, u"Unknown", &out), S_OK);
    EXPECT_EQ(script.created, 1);
    // Without an inner object the DTM's InitNew succeeds and never forwards InitNew to a business
    // object.
    EXPECT_EQ(script.count("InitNew"), 0u);
}

struct BadStream {
    const char* what;
    Bytes bytes;
};
void PrintTo(const BadStream& c, std::ostream* os) { *os << c.what; }

class BadStreamTest : public DtmTest, public ::testing::WithParamInterface<BadStream> {};

// Any refused Load must leave every value as it was before, including the dirty state set by the
// puts above.
TEST_P(BadStreamTest, IsRefusedAndLeavesTheObjectAsItWas) {
    auto dtm = makeDtm();
    ASSERT_EQ(dtm->put_MajorVersion(5), S_OK);
    ASSERT_EQ(dtm->put_SubDeviceType(BStr(u"keep").get()), S_OK);
    ComPtr<IStream> stream;
    ASSERT_EQ(CreateStreamOnBytes(GetParam().bytes, stream.put()), S_OK);
    auto persist = as<IPersistStreamInit>(dtm);
    EXPECT_TRUE(FAILED(persist->Load(stream.get()))) << GetParam().what;
    std::int32_t major = 0;
    dtm->get_MajorVersion(&major);
    EXPECT_EQ(major, 5);
    BStr sub;
    dtm->get_SubDeviceType(sub.put());
    EXPECT_EQ(sub.str(), u"keep");
    EXPECT_EQ(persist->IsDirty(), S_OK);
}

// Takes b by value and overwrites its bytes from `at` onward with `replacement`. The caller's
// vector, such as kFreshStream, is left unchanged.
Bytes with(Bytes b, std::size_t at, std::initializer_list<std::uint8_t> replacement) {
    std::copy(replacement.begin(), replacement.end(), b.begin() + at);
    return b;
}

// Field offsets in kFreshStream: the version fills bytes 0 to 3, MajorVersion 4 to 9 (2-byte tag,
// 4-byte value), MinorVersion 10 to 15, and FDTClassName starts at 16 with its tag, its count at
// 18 and its text at 22. Writing {0x01,0x03} at 0 gives version 0x301. Eight bytes end inside
// MajorVersion's value. A count of 3 is odd, a count of 0x7FFFFFFE runs past the end of the
// stream, and 0x41 at 22 replaces the zero that ends the empty text.
INSTANTIATE_TEST_SUITE_P(
    Streams, BadStreamTest,
    ::testing::Values(BadStream{"empty", {}},
                      BadStream{"version above 0x300", with(kFreshStream, 0, {0x01, 0x03})},
                      BadStream{"ends in the version", Bytes(kFreshStream.begin(), kFreshStream.begin() + 3)},
                      BadStream{"ends in a number", Bytes(kFreshStream.begin(), kFreshStream.begin() + 8)},
                      BadStream{"ends in a string", Bytes(kFreshStream.begin(), kFreshStream.end() - 1)},
                      BadStream{"a number saved as a string", with(kFreshStream, 4, {0x08})},
                      BadStream{"a string saved as a number", with(kFreshStream, 16, {0x03})},
                      BadStream{"odd count", with(kFreshStream, 18, {0x03})},
                      BadStream{"count beyond the stream", with(kFreshStream, 18, {0xFE, 0xFF, 0xFF, 0x7F})},
                      BadStream{"text without its zero", with(kFreshStream, 22, {0x41})}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// With IPersistStorage the same stream format goes into a "Contents" stream of the storage: its
// first four bytes are the version 0x300.
TEST_F(DtmTest, StorageRoundTripUsesTheContentsStream) {
    auto& script = installRuntime();
    script.data = {0x01, 0x02, 0x03};
    ComPtr<IStorage> storage;
    ASSERT_EQ(CreateMemoryStorage(storage.put()), S_OK);
    {
        auto dtm = makeDtm();
        ASSERT_EQ(initNew(dtm, u"Tulo"), S_OK);
        ASSERT_EQ(as<IPersistStorage>(dtm)->Save(storage.get(), 1), S_OK);
    }
    ComPtr<IStream> contents;
    ASSERT_EQ(storage->OpenStream(u"Contents", nullptr, STGM_READ, 0, contents.put()), S_OK);
    const Bytes saved = bytesOf(contents.get());
    EXPECT_EQ(Bytes(saved.begin(), saved.begin() + 4), (Bytes{0x00, 0x03, 0x00, 0x00}));
    script.data.clear();
    auto restored = makeDtm();
    ASSERT_EQ(as<IPersistStorage>(restored)->Load(storage.get()), S_OK);
    EXPECT_EQ(script.data, (Bytes{0x01, 0x02, 0x03}));
}

// Because the inner object refuses IInternalFDT12Util, the save goes through the adapter's
// property bag, and the load hands the data back through PersistLoad.
TEST_F(DtmTest, PropertyBagRoundTripThroughTheExternalPropertyBag) {
    auto& adapter = installAdapter();
    auto& script = installRuntime();
    script.refused = {IInternalFDT12Util::iid};
    script.data = {0xAB, 0xCD};
    ComPtr<IPropertyBag> frameBag;
    ASSERT_EQ(CreateMemoryPropertyBag(frameBag.put()), S_OK);
    {
        auto dtm = makeDtm();
        ASSERT_EQ(initNew(dtm, u"Tulo"), S_OK);
        ASSERT_EQ(as<IPersistPropertyBag>(dtm)->Save(frameBag.get(), 1, 1), S_OK);
    }
    EXPECT_EQ(adapter.count("AddProperty"), 2u);  // the business object's two properties
    script.data.clear();
    auto restored = makeDtm();
    ASSERT_EQ(as<IPersistPropertyBag>(restored)->Load(frameBag.get(), nullptr), S_OK);
    EXPECT_EQ(script.data, (Bytes{0xAB, 0xCD}));
    EXPECT_EQ(script.count("PersistLoad"), 1u);
}

// The bag holds only MajorVersion, as the string "12". It is taken as the number 12, and
// SubDeviceType, which the bag lacks, keeps its value.
TEST_F(DtmTest, APropertyTheBagLacksKeepsItsValue) {
    ComPtr<IPropertyBag> bag;
    ASSERT_EQ(CreateMemoryPropertyBag(bag.put()), S_OK);
    Variant major = Variant::str(u"12");
    ASSERT_EQ(bag->Write(u"MajorVersion", &major), S_OK);
    auto dtm = makeDtm();
    ASSERT_EQ(dtm->put_SubDeviceType(BStr(u"keep").get()), S_OK);
    ASSERT_EQ(as<IPersistPropertyBag>(dtm)->Load(bag.get(), nullptr), S_OK);
    std::int32_t value = 0;
    dtm->get_MajorVersion(&value);
    EXPECT_EQ(value, 12);
    BStr sub;
    dtm->get_SubDeviceType(sub.put());
    EXPECT_EQ(sub.str(), u"keep");

    // A value the bag cannot deliver as a number is not delivered.
    Variant bad = Variant::str(u"twelve");
    ASSERT_EQ(bag->Write(u"MinorVersion", &bad), S_OK);
    // "twelve" cannot be turned into a number, so MinorVersion stays 0 while the Load as a whole
    // still returns S_OK.
    EXPECT_EQ(as<IPersistPropertyBag>(dtm)->Load(bag.get(), nullptr), S_OK);
    dtm->get_MinorVersion(&value);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(as<IPersistPropertyBag>(dtm)->Load(nullptr, nullptr), E_POINTER);
}

// Once the type library is unregistered, both Load and Save of the stream fail with E_FAIL.
TEST_F(DtmTest, WithoutTheRegisteredTypeLibraryThePropertySetCannotBeReached) {
    auto dtm = makeDtm();
    UnRegisterTypeLib(LIBID_KVXHQORSFDT12MAINLib, 1, 0, 0x409, SYS_WIN32);
    ComPtr<IStream> stream;
    ASSERT_EQ(CreateStreamOnBytes(kFreshStream, stream.put()), S_OK);
    EXPECT_EQ(as<IPersistStreamInit>(dtm)->Load(stream.get()), E_FAIL);
    EXPECT_EQ(as<IPersistStreamInit>(dtm)->Save(stream.get(), 1), E_FAIL);
}

TEST_F(DtmTest, InternalDtmDataIsDecodedForTheInnerObject) {
    auto& script = installRuntime();
    auto dtm = makeDtm();
    ASSERT_EQ(initNew(dtm, u"Tulo"), S_OK);
    // 0x4004 0x4214 0x4A54 decodes to the bytes 0x12 and 0x5A, which reach the inner object. The
    // get below encodes the inner object's data again, giving back the same text.
    ASSERT_EQ(dtm->put_InternalDtmData(BStr(std::u16string{0x4004, 0x4214, 0x4A54}).get()), S_OK);
    EXPECT_EQ(script.data, (Bytes{0x12, 0x5A}));
    BStr text;
    ASSERT_EQ(dtm->get_InternalDtmData(text.put()), S_OK);
    EXPECT_EQ(text.str(), (std::u16string{0x4004, 0x4214, 0x4A54}));
}

// With no inner object yet, the put keeps the text as it is and the get returns it unchanged.
TEST_F(DtmTest, InternalDtmDataWithoutInnerObjectIsKeptUntilOneTakesIt) {
    auto dtm = makeDtm();
    ASSERT_EQ(dtm->put_FDTClassName(BStr(u"QORS.BO").get()), S_OK);
    const std::u16string data{0x4004, 0x4214};
    ASSERT_EQ(dtm->put_InternalDtmData(BStr(data).get()), S_OK);
    BStr text;
    ASSERT_EQ(dtm->get_InternalDtmData(text.put()), S_OK);
    EXPECT_EQ(text.str(), data);

    auto& script = installRuntime();
    // Asking for IDtm creates the inner object from "QORS.BO", and the kept 0x4214 reaches it as
    // the byte 0x12.
    as<IDtm>(dtm);
    EXPECT_EQ(script.data, Bytes{0x12});
}

// installRuntime alone provides no persistence object, and IInternalFDT12Util is refused. There is
// then no way to get the inner data, so the get fails and leaves text null, and the Save fails
// too.
TEST_F(DtmTest, DataThatCannotBeObtainedFailsTheSave) {
    auto& script = installRuntime();  // no persistence object installed
    script.refused = {IInternalFDT12Util::iid};
    auto dtm = makeDtm();
    ASSERT_EQ(initNew(dtm, u"Tulo"), S_OK);
    BSTR text = nullptr;
    EXPECT_EQ(dtm->get_InternalDtmData(&text), E_FAIL);
    EXPECT_EQ(text, nullptr);
    ComPtr<IStream> stream;
    ASSERT_EQ(CreateStreamOnBytes({}, stream.put()), S_OK);
    EXPECT_EQ(as<IPersistStreamInit>(dtm)->Save(stream.get(), 1), E_FAIL);
}

// ---------------------------------------------------------------------------
// Import and Export
// ---------------------------------------------------------------------------

TEST_F(DtmTest, ExportWritesThePrefixThenTheInnerObjectsData) {
    // The Export prefix is MajorVersion, MinorVersion, then SubDeviceType and FDTClassName, each a
    // 4-byte byte count followed by UTF-16 text with its zero. After the prefix come the inner
    // object's own bytes.
    auto& script = installRuntime();
    script.data = {0xEE};
    auto dtm = makeDtm();
    ComPtr<IStream> stream;
    ASSERT_EQ(CreateStreamOnBytes({}, stream.put()), S_OK);
    VARIANT_BOOL out = VARIANT_TRUE;
    // Never set: count 0 and no text.
    ASSERT_EQ(as<IDtmImportExport>(dtm)->Export(stream.get(), &out), S_OK);
    // 16 zero bytes: both versions are 0, and each count is 0 with no text after it, not even a
    // zero unit.
    EXPECT_EQ(bytesOf(stream.get()), Bytes(16, 0x00));
    EXPECT_EQ(out, VARIANT_FALSE);

    ASSERT_EQ(initNew(dtm, u"Tulo"), S_OK);
    ASSERT_EQ(dtm->put_MajorVersion(2), S_OK);
    ASSERT_EQ(CreateStreamOnBytes({}, stream.put()), S_OK);
    ASSERT_EQ(as<IDtmImportExport>(dtm)->Export(stream.get(), &out), S_OK);
    EXPECT_EQ(out, VARIANT_TRUE);
    // 10 is "Tulo" (4 units) plus its zero, times 2 bytes. 16 is "QORS.BO" (7 units) plus its
    // zero. 0xEE follows as the inner object's data.
    const Bytes expected{2, 0, 0, 0, 0, 0, 0, 0,                                        //
                         10, 0, 0, 0, 'T', 0, 'u', 0, 'l', 0, 'o', 0, 0, 0,              //
                         16, 0, 0, 0, 'Q', 0, 'O', 0, 'R', 0, 'S', 0, '.', 0, 'B', 0, 'O', 0, 0, 0,  //
                         0xEE};
    EXPECT_EQ(bytesOf(stream.get()), expected);

    script.data.clear();
    auto imported = makeDtm();
    ASSERT_EQ(stream->Seek(0, STREAM_SEEK_SET, nullptr), S_OK);
    ASSERT_EQ(as<IDtmImportExport>(imported)->Import(stream.get(), &out), S_OK);
    EXPECT_EQ(fdtClassName(imported), u"QORS.BO");
    EXPECT_EQ(script.data, Bytes{0xEE});  // the inner object read on after the prefix
}

TEST_F(DtmTest, ImportOfAShortPrefixFailsAndChangesNothing) {
    auto& script = installRuntime();
    // Two versions and a complete "Tulo" are followed by a count of 16 with only one unit behind
    // it. The cuts at 2, 6, 10 and 15 bytes end inside MajorVersion, MinorVersion, the first count
    // and the "Tulo" text. The full prefix ends inside the class name.
    const Bytes prefix{2, 0, 0, 0, 3, 0, 0, 0, 10, 0, 0, 0, 'T', 0, 'u', 0, 'l', 0, 'o', 0, 0, 0, 16, 0, 0, 0, 'Q', 0};
    for (std::size_t cut : {std::size_t{2}, std::size_t{6}, std::size_t{10}, std::size_t{15}, prefix.size()}) {
        auto dtm = makeDtm();
        ComPtr<IStream> stream;
        ASSERT_EQ(CreateStreamOnBytes(Bytes(prefix.begin(), prefix.begin() + cut), stream.put()), S_OK);
        VARIANT_BOOL out = VARIANT_TRUE;
        EXPECT_EQ(as<IDtmImportExport>(dtm)->Import(stream.get(), &out), E_FAIL) << cut;
        EXPECT_EQ(out, VARIANT_FALSE);
        std::int32_t major = -1;
        dtm->get_MajorVersion(&major);
        // MajorVersion stays 0, not 2: a prefix that fails partway applies none of its fields.
        EXPECT_EQ(major, 0);
    }
    // No prefix got far enough for an inner object to be asked to import.
    EXPECT_EQ(script.count("Import"), 0u);
}

TEST_F(DtmTest, AnImportedProgIdOfNoRegisteredFamilyIsNotCreated) {
    installRuntime();
    auto& stranger = addBusinessClass(u"X");
    // Both versions are 0, SubDeviceType has count 0, and FDTClassName is "X" (count 4: one unit
    // plus its zero). No bytes follow.
    const Bytes prefix{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 0, 0, 0, 'X', 0, 0, 0};
    ComPtr<IStream> stream;
    ASSERT_EQ(CreateStreamOnBytes(prefix, stream.put()), S_OK);
    auto dtm = makeDtm();
    VARIANT_BOOL out = VARIANT_TRUE;
    EXPECT_EQ(as<IDtmImportExport>(dtm)->Import(stream.get(), &out), S_OK);
    EXPECT_EQ(fdtClassName(dtm), u"X");
    // "X" is kept as the class name, but because no family names it, it is never created.
    EXPECT_EQ(stranger.created, 0);
}


// ---------------------------------------------------------------------------
// The dirty flag
// ---------------------------------------------------------------------------

// One of the three persistence interfaces with a medium to save into and load from.
enum class Medium { Stream, PropertyBag, Storage };
std::string nameOf(Medium m) {
    return m == Medium::Stream ? "Stream" : m == Medium::PropertyBag ? "PropertyBag" : "Storage";
}
void PrintTo(Medium m, std::ostream* os) { *os << nameOf(m); }

class DirtyFlagTest : public DtmTest, public ::testing::WithParamInterface<Medium> {
protected:
    // Every test gets a new, empty stream, property bag and storage from this setup.
    void SetUp() override {
        DtmTest::SetUp();
        ASSERT_EQ(CreateStreamOnBytes({}, stream_.put()), S_OK);
        ASSERT_EQ(CreateMemoryPropertyBag(bag_.put()), S_OK);
        ASSERT_EQ(CreateMemoryStorage(storage_.put()), S_OK);
    }
    void TearDown() override {
        stream_ = nullptr;
        bag_ = nullptr;
        storage_ = nullptr;
        DtmTest::TearDown();
    }
    // Save with clear-dirty (for a storage: into the object's own storage) as given.
    HRESULT save(const ComPtr<IFDT12BO>& dtm, BOOL clearDirty) {
        switch (GetParam()) {
        case Medium::Stream:
            stream_->Seek(0, STREAM_SEEK_SET, nullptr);
            return as<IPersistStreamInit>(dtm)->Save(stream_.get(), clearDirty);
        case Medium::PropertyBag: return as<IPersistPropertyBag>(dtm)->Save(bag_.get(), clearDirty, 1);
        case Medium::Storage: return as<IPersistStorage>(dtm)->Save(storage_.get(), clearDirty);
        }
        // Reached only by a value outside the three enumerators.
        return E_UNEXPECTED;
    }
    // Loads from the same medium that save wrote into, so a load brings back the last state saved.
    HRESULT load(const ComPtr<IFDT12BO>& dtm) {
        switch (GetParam()) {
        case Medium::Stream:
            stream_->Seek(0, STREAM_SEEK_SET, nullptr);
            return as<IPersistStreamInit>(dtm)->Load(stream_.get());
        case Medium::PropertyBag: return as<IPersistPropertyBag>(dtm)->Load(bag_.get(), nullptr);
        case Medium::Storage: return as<IPersistStorage>(dtm)->Load(storage_.get());
        }
        return E_UNEXPECTED;
    }

private:
    ComPtr<IStream> stream_;
    ComPtr<IPropertyBag> bag_;
    ComPtr<IStorage> storage_;
};

TEST_P(DirtyFlagTest, ChangesMarkTheObjectAndSavesAskedToAndLoadsClearIt) {
    auto dtm = makeDtm();
    auto persist = as<IPersistStreamInit>(dtm);
    ASSERT_EQ(persist->InitNew(), S_OK);
    // initNew stores "Tulo" as the sub device type even though creation fails, and the object
    // stays clean.
    EXPECT_EQ(initNew(dtm, u"Tulo"), E_UNEXPECTED);  // takes the sub device type; no runtime
    EXPECT_EQ(persist->IsDirty(), S_FALSE) << "a new object is clean";

    ASSERT_EQ(dtm->put_MinorVersion(3), S_OK);
    EXPECT_EQ(persist->IsDirty(), S_OK);
    ASSERT_EQ(save(dtm, 0), S_OK);
    // A save with clearDirty 0 writes the data but leaves the dirty flag set.
    EXPECT_EQ(persist->IsDirty(), S_OK) << "a save not asked to clear it";
    ASSERT_EQ(save(dtm, 1), S_OK);
    EXPECT_EQ(persist->IsDirty(), S_FALSE);
    // Each persistence interface reports the same flag, so a save through one is seen by all of
    // them.
    EXPECT_EQ(as<IPersistStorage>(dtm)->IsDirty(), S_FALSE);

    ASSERT_EQ(dtm->put_FDTClassName(BStr(u"X").get()), S_OK);
    EXPECT_EQ(persist->IsDirty(), S_OK);
    ASSERT_EQ(load(dtm), S_OK);
    EXPECT_EQ(persist->IsDirty(), S_FALSE);
    // The load brings back the state saved above, in which FDTClassName was empty, so the "X" put
    // in between is gone and the object is clean again.
    EXPECT_EQ(fdtClassName(dtm), u"");

    // Import changes the same members.
    const Bytes prefix{1, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    ComPtr<IStream> imported;
    ASSERT_EQ(CreateStreamOnBytes(prefix, imported.put()), S_OK);
    VARIANT_BOOL out = VARIANT_FALSE;
    ASSERT_EQ(as<IDtmImportExport>(dtm)->Import(imported.get(), &out), S_OK);
    EXPECT_EQ(persist->IsDirty(), S_OK);
}

INSTANTIATE_TEST_SUITE_P(Media, DirtyFlagTest, ::testing::Values(Medium::Stream, Medium::PropertyBag, Medium::Storage),
                         [](const auto& info) { return nameOf(info.param); });

TEST_F(DtmTest, DataTheInnerObjectRefusesNeverShadowsItsOwn) {
    // In the stream's text form the inner object refuses this data with E_INVALIDARG, as set up in
    // script.results.
    const std::u16string refused{0x4004, 0x4214};  // the byte 0x12
    auto internalData = [](const ComPtr<IFDT12BO>& dtm) {
        BStr text;
        EXPECT_EQ(dtm->get_InternalDtmData(text.put()), S_OK);
        return text.str();
    };
    auto& script = installRuntime();
    script.results = {{"SetPersistentData", E_INVALIDARG}};

    // Put to an attached inner object: the failure reaches the caller, nothing is kept,
    // and a later change inside the inner object is what a save writes.
    auto dtm = makeDtm();
    ASSERT_EQ(initNew(dtm, u"Tulo"), S_OK);
    EXPECT_EQ(dtm->put_InternalDtmData(BStr(refused).get()), E_INVALIDARG);
    EXPECT_EQ(as<IPersistStreamInit>(dtm)->IsDirty(), S_FALSE);
    script.data = {0x77};
    ComPtr<IStream> stream;
    ASSERT_EQ(CreateStreamOnBytes({}, stream.put()), S_OK);
    ASSERT_EQ(as<IPersistStreamInit>(dtm)->Save(stream.get(), 1), S_OK);
    const Bytes saved = bytesOf(stream.get());
    // Tag 0x08, a count of 6, then 0x4004 0x4774 0: the byte 0x77 the inner object holds now, not
    // the refused 0x12.
    const Bytes tail{0x08, 0x00, 0x06, 0x00, 0x00, 0x00, 0x04, 0x40, 0x74, 0x47, 0x00, 0x00};
    ASSERT_GE(saved.size(), tail.size());
    EXPECT_EQ(Bytes(saved.end() - tail.size(), saved.end()), tail);

    // Data kept while no inner object existed and refused when one is created.
    auto later = makeDtm();
    // No family serves this sub device type, so no inner object exists when the data is put, and
    // the put keeps the data.
    ASSERT_EQ(later->put_SubDeviceType(BStr(u"Nothing serves this").get()), S_OK);
    ASSERT_EQ(later->put_InternalDtmData(BStr(refused).get()), S_OK);
    EXPECT_EQ(internalData(later), refused);
    ASSERT_EQ(later->put_SubDeviceType(BStr(u"Tulo").get()), S_OK);
    as<IDtm>(later);
    // Two refusals: the put on the first object, and the hand-over of the kept data when this
    // object's inner object is created.
    EXPECT_EQ(script.count("SetPersistentData"), 2u);
    script.data = {0x78};
    // 0x4874 encodes 0x78, the inner object's current data. The refused text that was kept is not
    // returned.
    EXPECT_EQ(internalData(later), (std::u16string{0x4004, 0x4874}));
}

}  // namespace
}  // namespace dtm_test
