// Outside objects that misbehave: the runtime's business object and persistence object,
// the frame's container, the caller's storage and an aggregating outer object raise from
// IUnknown's members or their own. The process goes on, only the operation at hand ends,
// and every reference is given back. Last, what a blocked inner object saves.
#include "dtm_fixture.h"
#include "persistence_format.h"

namespace dtm_test {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST_F(DtmTest, ReleasesThatRaiseAreIgnoredAndEveryInnerInterfaceIsGivenBack) {
    auto& script = installRuntime();
    const long before = rt::Module::objects();
    auto dtm = makeDtm();
    ASSERT_EQ(initNew(dtm, u"Tulo"), S_OK);
    script.raising = {"Release"};

    // The reference a forwarded call holds is given back too.
    VARIANT_BOOL out = VARIANT_FALSE;
    EXPECT_EQ(as<IDtm>(dtm)->Config(nullptr, &out), S_OK);
    EXPECT_EQ(out, VARIANT_TRUE);

    // An empty put detaches: all thirteen members are released although each raises.
    EXPECT_EQ(dtm->put_InternalDtmData(nullptr), S_OK);
    EXPECT_EQ(rt::Module::objects(), before);
    EXPECT_EQ(as<IDtm>(dtm)->Config(nullptr, &out), S_OK);
    EXPECT_EQ(script.count("Config"), 1u);
}

TEST_F(DtmTest, DestructionGivesBackAnInnerObjectAndAContainerWhoseReleasesRaise) {
    auto& script = installRuntime();
    auto containerScript = std::make_shared<rt::ContainerScript>();
    auto dtm = makeDtm();
    VARIANT_BOOL out = VARIANT_FALSE;
    ASSERT_EQ(as<IDtm>(dtm)->Environment(BStr(u"tag").get(), rt::CreateFrameContainer(containerScript).get(), &out),
              S_OK);
    ASSERT_EQ(initNew(dtm, u"Tulo"), S_OK);
    script.raising = {"Release"};
    containerScript->raising = {"Release"};
    dtm = nullptr;  // the fixture finds every object given back
}

TEST_F(DtmTest, PrepareToReleaseDropsAContainerWhoseReleaseRaises) {
    auto containerScript = std::make_shared<rt::ContainerScript>();
    auto dtm = makeDtm();
    auto idtm = as<IDtm>(dtm);
    VARIANT_BOOL out = VARIANT_FALSE;
    ASSERT_EQ(idtm->Environment(BStr(u"tag").get(), rt::CreateFrameContainer(containerScript).get(), &out), S_OK);
    containerScript->raising = {"Release"};
    const long before = rt::Module::objects();
    EXPECT_EQ(idtm->PrepareToRelease(&out), S_OK);
    EXPECT_EQ(out, VARIANT_TRUE);
    EXPECT_EQ(containerScript->calls.size(), 1u);
    EXPECT_EQ(rt::Module::objects(), before - 1);
}

TEST_F(DtmTest, AContainerThatRaisesWhenAskedFailsTheCall) {
    auto containerScript = std::make_shared<rt::ContainerScript>();
    auto dtm = makeDtm();
    auto idtm = as<IDtm>(dtm);
    VARIANT_BOOL out = VARIANT_FALSE;
    {
        auto container = rt::CreateFrameContainer(containerScript);
        containerScript->raising = {"AddRef"};
        EXPECT_EQ(idtm->Environment(BStr(u"tag").get(), container.get(), &out), E_FAIL);
        containerScript->raising = {};
        ASSERT_EQ(idtm->Environment(BStr(u"tag").get(), container.get(), &out), S_OK);
    }
    containerScript->raising = {"QueryInterface"};
    EXPECT_EQ(idtm->PrepareToRelease(&out), E_FAIL);
    EXPECT_EQ(out, VARIANT_FALSE);
    EXPECT_TRUE(containerScript->calls.empty());
    // The container is given back with the object.
}

TEST_F(DtmTest, AnInnerObjectThatRaisesWhileBeingAttachedIsNotKept) {
    auto& script = installRuntime();
    script.raisingQueries = {IDtmChannel::iid};
    const long before = rt::Module::objects();
    auto dtm = makeDtm();
    VARIANT_BOOL out = VARIANT_TRUE;
    EXPECT_EQ(initNew(dtm, u"Tulo", &out), E_UNEXPECTED);
    EXPECT_EQ(script.created, 1);
    EXPECT_EQ(rt::Module::objects(), before);
    EXPECT_EQ(as<IDtm>(dtm)->Config(nullptr, &out), S_OK);
    EXPECT_EQ(script.count("Config"), 0u);

    // The next call that needs the inner object tries again.
    script.raisingQueries = {};
    EXPECT_EQ(as<IDtm>(dtm)->Config(nullptr, &out), S_OK);
    EXPECT_EQ(script.count("Config"), 1u);
}

TEST_F(DtmTest, AnInnerObjectThatRaisesFromQueryInterfaceOrAddRefFailsOnlyTheCall) {
    auto& script = installRuntime();
    auto dtm = makeDtm();
    ASSERT_EQ(initNew(dtm, u"Tulo"), S_OK);

    auto idtm = as<IDtm>(dtm);
    script.raisingQueries = {rt::IBusinessObjectProbe::iid};
    ComPtr<IUnknown> probe;
    EXPECT_EQ(dtm->QueryInterface(rt::IBusinessObjectProbe::iid, probe.put_void()), E_FAIL);
    EXPECT_EQ(probe, nullptr);

    script.raising = {"AddRef"};
    VARIANT_BOOL out = VARIANT_TRUE;
    EXPECT_EQ(idtm->Config(nullptr, &out), E_FAIL);
    EXPECT_EQ(out, VARIANT_FALSE);
    // A raise from the inner object during Environment gives S_OK.
    EXPECT_EQ(idtm->Environment(BStr(u"tag").get(), nullptr, &out), S_OK);
    BStr data;
    EXPECT_EQ(dtm->get_InternalDtmData(data.put()), E_FAIL);
    EXPECT_EQ(script.count("Config"), 0u);
}

// A class factory whose new object's AddRef raises after its query wrote the out pointer:
// the factory gives back its creation reference and passes the raise on, so the pointer
// names a destroyed object that must not be released again.
TEST_F(DtmTest, ACreationThatRaisesAfterWritingItsOutPointerIsAFailedCreation) {
    auto& script = installRuntime();
    script.creationPassesRaiseOn = true;
    script.raising = {"AddRef"};
    auto dtm = makeDtm();
    VARIANT_BOOL out = VARIANT_TRUE;
    EXPECT_EQ(initNew(dtm, u"Tulo", &out), E_UNEXPECTED);
    EXPECT_EQ(out, VARIANT_FALSE);
    EXPECT_EQ(script.created, 1);

    // The next call that needs the inner object creates it.
    script.raising = {};
    EXPECT_EQ(as<IDtm>(dtm)->Config(nullptr, &out), S_OK);
    EXPECT_EQ(out, VARIANT_TRUE);
    EXPECT_EQ(script.created, 2);
    EXPECT_EQ(script.count("Config"), 1u);
}

TEST_F(DtmTest, APersistenceObjectWhoseCreationRaisesAfterWritingItsOutPointerFailsTheExchange) {
    auto& script = installRuntime();
    script.refused = {IInternalFDT12Util::iid};  // the data goes through the property bag
    auto& adapter = installAdapter();
    auto dtm = makeDtm();
    ASSERT_EQ(initNew(dtm, u"Tulo"), S_OK);
    adapter.creationPassesRaiseOn = true;
    adapter.raising = {"AddRef"};

    BStr data;
    EXPECT_EQ(dtm->get_InternalDtmData(data.put()), E_FAIL);
    const std::u16string text =
        dtm::NibbleText(rt::EncodeProperties({{u"Revision", Variant::i4(1)}, {u"DeviceData", Variant::str(u"12")}}));
    EXPECT_EQ(dtm->put_InternalDtmData(BStr(text).get()), E_FAIL);
    EXPECT_TRUE(adapter.calls.empty());

    adapter.raising = {};
    ASSERT_EQ(dtm->put_InternalDtmData(BStr(text).get()), S_OK);
    EXPECT_EQ(script.data, (Bytes{0x12}));
    ASSERT_EQ(dtm->get_InternalDtmData(data.put()), S_OK);
    EXPECT_EQ(data.str(), text);
}

TEST_F(DtmTest, AWorkingObjectThatRaisesWhenAttachedAgainFailsTheCatalogue) {
    auto& script = installRuntime();
    script.information = u"<fdt:DtmDeviceType/>";
    const long before = rt::Module::objects();
    auto dtm = makeDtm();
    ASSERT_EQ(initNew(dtm, u"Tulo"), S_OK);
    script.raisingQueries = {IDtmChannel::iid};  // the probe of the same family raises too
    BStr information;
    EXPECT_EQ(as<IDtmInformation>(dtm)->GetInformation(information.put()), E_FAIL);
    EXPECT_EQ(rt::Module::objects(), before);
    EXPECT_EQ(fdtClassName(dtm), u"QORS.BO");
}

// ---------------------------------------------------------------------------
// The caller's storage
// ---------------------------------------------------------------------------

enum class Fault { fails, raises, raisesAfterWork };

struct StorageFault {
    const char* what;
    bool save;
    std::string member;
    Fault fault;
    HRESULT expected;
};
void PrintTo(const StorageFault& c, std::ostream* os) { *os << c.what; }

class StorageFaultTest : public DtmTest, public ::testing::WithParamInterface<StorageFault> {};

TEST_P(StorageFaultTest, EndsTheCallWithAFailure) {
    const StorageFault& c = GetParam();
    ComPtr<IStorage> memory;
    ASSERT_EQ(CreateMemoryStorage(memory.put()), S_OK);
    auto faults = std::make_shared<rt::FaultScript>();
    auto storage = rt::CreateScriptedStorage(memory, faults);
    auto dtm = makeDtm();
    auto persist = as<IPersistStorage>(dtm);
    ASSERT_EQ(persist->Save(storage.get(), 1), S_OK);
    ASSERT_EQ(dtm->put_MajorVersion(9), S_OK);

    switch (c.fault) {
    case Fault::fails: faults->results = {{c.member, STG_E_ACCESSDENIED}}; break;
    case Fault::raises: faults->raising = {c.member}; break;
    case Fault::raisesAfterWork: faults->raisingAfterWork = {c.member}; break;
    }
    EXPECT_EQ(c.save ? persist->Save(storage.get(), 1) : persist->Load(storage.get()), c.expected);
    faults->raising.clear();  // the test's own reference goes back quietly
    std::int32_t major = 0;
    dtm->get_MajorVersion(&major);
    EXPECT_EQ(major, c.save || FAILED(c.expected) ? 9 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, StorageFaultTest,
    ::testing::Values(StorageFault{"OpenStream raises", false, "OpenStream", Fault::raises, E_FAIL},
                      StorageFault{"OpenStream fails", false, "OpenStream", Fault::fails, STG_E_ACCESSDENIED},
                      StorageFault{"OpenStream writes the stream, then raises", false, "OpenStream",
                                   Fault::raisesAfterWork, E_FAIL},
                      StorageFault{"Read raises", false, "Read", Fault::raises, E_FAIL},
                      StorageFault{"CreateStream raises", true, "CreateStream", Fault::raises, E_FAIL},
                      StorageFault{"CreateStream fails", true, "CreateStream", Fault::fails, STG_E_ACCESSDENIED},
                      StorageFault{"CreateStream writes the stream, then raises", true, "CreateStream",
                                   Fault::raisesAfterWork, E_FAIL},
                      StorageFault{"Write raises", true, "Write", Fault::raises, E_FAIL},
                      StorageFault{"the stream's Release raises on load", false, "Release", Fault::raises, S_OK},
                      StorageFault{"the stream's Release raises on save", true, "Release", Fault::raises, S_OK}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// ---------------------------------------------------------------------------
// An aggregating outer object
// ---------------------------------------------------------------------------

TEST_F(DtmTest, AnAggregatingObjectThatRaisesFromAddRefOrReleaseFailsOnlyTheCall) {
    ComPtr<IClassFactory> factory;
    ASSERT_EQ(DllGetClassObject(CLSID_CFDT12BO, IClassFactory::iid, factory.put_void()), S_OK);
    Aggregate outer;
    ASSERT_EQ(factory->CreateInstance(&outer, IUnknown::iid, outer.inner.put_void()), S_OK);
    ComPtr<IPersistStorage> persist;
    ASSERT_EQ(outer.QueryInterface(IPersistStorage::iid, persist.put_void()), S_OK);
    ComPtr<IStorage> storage;
    ASSERT_EQ(CreateMemoryStorage(storage.put()), S_OK);

    // The object's own QueryInterface (its identity, and one of its interfaces without an
    // inner object) and IPersistStorage's query of the object itself.
    outer.faults.raising = {"AddRef"};
    for (const GUID* iid : {&IDispatch::iid, &IDtm::iid, &IPersistStreamInit::iid}) {
        void* given = &given;
        EXPECT_EQ(outer.QueryInterface(*iid, &given), E_FAIL);
        EXPECT_EQ(given, nullptr);
    }
    EXPECT_EQ(persist->Save(storage.get(), 1), E_FAIL);
    EXPECT_EQ(persist->Load(storage.get()), E_FAIL);

    // A raising Release gives the reference back; the call has done its work.
    outer.faults.raising = {"Release"};
    EXPECT_EQ(persist->Save(storage.get(), 1), S_OK);
    EXPECT_EQ(persist->Load(storage.get()), S_OK);
    EXPECT_EQ(persist->IsDirty(), S_FALSE);

    outer.faults.raising = {};
    EXPECT_EQ(outer.refs, 2u) << "every reference taken on the outer object was given back";
    persist = nullptr;
    outer.inner = nullptr;
}

// ---------------------------------------------------------------------------
// A blocked inner object
// ---------------------------------------------------------------------------

TEST_F(DtmTest, ABlockedDtmGivesBackTheDataItLoadedByteForByte) {
    auto& script = installRuntime();
    script.data = {0x12, 0x5A};
    ComPtr<IStream> project;
    ASSERT_EQ(CreateStreamOnBytes({}, project.put()), S_OK);
    {
        auto saved = makeDtm();
        ASSERT_EQ(initNew(saved, u"Tulo"), S_OK);
        ASSERT_EQ(as<IPersistStreamInit>(saved)->Save(project.get(), 1), S_OK);
    }
    const Bytes loaded = bytesOf(project.get());

    // The runtime now refuses the environment: the inner object created by the load is
    // blocked, and its own default data must not replace the project's.
    script.environmentResult = VARIANT_FALSE;
    script.data = {0x99};
    auto dtm = makeDtm();
    VARIANT_BOOL out = VARIANT_FALSE;
    auto container = rt::CreateFrameContainer(std::make_shared<rt::ContainerScript>());
    ASSERT_EQ(as<IDtm>(dtm)->Environment(BStr(u"tag").get(), container.get(), &out), S_OK);
    auto persist = as<IPersistStreamInit>(dtm);
    ASSERT_EQ(project->Seek(0, STREAM_SEEK_SET, nullptr), S_OK);
    ASSERT_EQ(persist->Load(project.get()), S_OK);
    EXPECT_EQ(script.created, 2);
    EXPECT_EQ(script.count("SetPersistentData"), 0u);
    EXPECT_EQ(persist->IsDirty(), S_FALSE);

    ComPtr<IStream> again;
    ASSERT_EQ(CreateStreamOnBytes({}, again.put()), S_OK);
    ASSERT_EQ(persist->Save(again.get(), 1), S_OK);
    EXPECT_EQ(bytesOf(again.get()), loaded);

    // A later put is kept the same way, and a property-bag save gives it back.
    const std::u16string changed{0x4004, 0x4774};
    ASSERT_EQ(dtm->put_InternalDtmData(BStr(changed).get()), S_OK);
    EXPECT_EQ(persist->IsDirty(), S_OK);
    ComPtr<IPropertyBag> bag;
    ASSERT_EQ(CreateMemoryPropertyBag(bag.put()), S_OK);
    ASSERT_EQ(as<IPersistPropertyBag>(dtm)->Save(bag.get(), 1, 1), S_OK);
    Variant text;
    ASSERT_EQ(bag->Read(u"InternalDtmData", &text, nullptr), S_OK);
    EXPECT_EQ(BStr::copy(text.bstrVal).str(), changed);
    EXPECT_EQ(script.count("GetPersistentData"), 1u);  // only the first object was asked
}

// A frame that saves a blocked DTM it never gave data, and loads the project once the
// runtime no longer blocks it, gets the inner object's data and settings back.
TEST_F(DtmTest, ABlockedDtmGivenNoDataSavesItsInnerObjectsData) {
    auto& script = installRuntime();
    script.environmentResult = VARIANT_FALSE;
    script.data = {0x12, 0x5A};
    const auto container = rt::CreateFrameContainer(std::make_shared<rt::ContainerScript>());
    VARIANT_BOOL out = VARIANT_FALSE;
    ComPtr<IStream> project;
    ASSERT_EQ(CreateStreamOnBytes({}, project.put()), S_OK);
    {
        auto blocked = makeDtm();
        ASSERT_EQ(as<IDtm>(blocked)->Environment(BStr(u"tag").get(), container.get(), &out), S_OK);
        ASSERT_EQ(initNew(blocked, u"Tulo"), E_UNEXPECTED);
        ASSERT_EQ(script.created, 1);
        BStr data;
        ASSERT_EQ(blocked->get_InternalDtmData(data.put()), S_OK);
        EXPECT_EQ(data.str(), (std::u16string{0x4004, 0x4214, 0x4A54}));
        ASSERT_EQ(as<IPersistStreamInit>(blocked)->Save(project.get(), 1), S_OK);
    }

    script.environmentResult = VARIANT_TRUE;
    script.data.clear();
    auto dtm = makeDtm();
    ASSERT_EQ(as<IDtm>(dtm)->Environment(BStr(u"tag").get(), container.get(), &out), S_OK);
    ASSERT_EQ(project->Seek(0, STREAM_SEEK_SET, nullptr), S_OK);
    ASSERT_EQ(as<IPersistStreamInit>(dtm)->Load(project.get()), S_OK);
    EXPECT_EQ(fdtClassName(dtm), u"QORS.BO");
    BStr subDeviceType;
    ASSERT_EQ(dtm->get_SubDeviceType(subDeviceType.put()), S_OK);
    EXPECT_EQ(subDeviceType.str(), u"Tulo");
    EXPECT_EQ(script.data, (Bytes{0x12, 0x5A}));
    EXPECT_EQ(as<IDtm>(dtm)->Config(nullptr, &out), S_OK);
    EXPECT_EQ(script.count("Config"), 1u);
}

// A project saved without an inner object holds the lead unit alone; a blocked DTM that
// loads it saves it unchanged rather than its inner object's own data.
TEST_F(DtmTest, ABlockedDtmSavesAProjectWithoutDataUnchanged) {
    auto& script = installRuntime();
    ComPtr<IStream> project;
    ASSERT_EQ(CreateStreamOnBytes({}, project.put()), S_OK);
    {
        // Asked for before it knows its class, the object saves without an inner object.
        auto saved = makeDtm();
        const auto persist = as<IPersistStreamInit>(saved);
        ASSERT_EQ(saved->put_FDTClassName(BStr(u"QORS.BO").get()), S_OK);
        ASSERT_EQ(saved->put_SubDeviceType(BStr(u"Tulo").get()), S_OK);
        ASSERT_EQ(persist->Save(project.get(), 1), S_OK);
    }
    ASSERT_EQ(script.created, 0);
    const Bytes loaded = bytesOf(project.get());

    script.environmentResult = VARIANT_FALSE;
    script.data = {0x99};
    auto dtm = makeDtm();
    VARIANT_BOOL out = VARIANT_FALSE;
    const auto container = rt::CreateFrameContainer(std::make_shared<rt::ContainerScript>());
    ASSERT_EQ(as<IDtm>(dtm)->Environment(BStr(u"tag").get(), container.get(), &out), S_OK);
    auto persist = as<IPersistStreamInit>(dtm);
    ASSERT_EQ(project->Seek(0, STREAM_SEEK_SET, nullptr), S_OK);
    ASSERT_EQ(persist->Load(project.get()), S_OK);
    EXPECT_EQ(script.created, 1);
    ComPtr<IStream> again;
    ASSERT_EQ(CreateStreamOnBytes({}, again.put()), S_OK);
    ASSERT_EQ(persist->Save(again.get(), 1), S_OK);
    EXPECT_EQ(bytesOf(again.get()), loaded);
}

}  // namespace
}  // namespace dtm_test
