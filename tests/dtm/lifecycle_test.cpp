// The inner object: when it is created, how QueryInterface mixes its interfaces with the
// entry object's own, and the release paths.
#include "dtm_fixture.h"

#include <cstring>

namespace dtm_test {
namespace {

// Before any inner object exists, the entry object hands out its own interfaces and refuses ones
// only an inner object could grant, nulling the out.
TEST_F(DtmTest, WithoutAnInnerObjectTheEntryObjectAnswersWithItsOwnInterfaces) {
    auto dtm = makeDtm();
    ComPtr<IDtmParameter> parameter;
    EXPECT_EQ(dtm->QueryInterface(IDtmParameter::iid, parameter.put_void()), S_OK);
    ComPtr<IUnknown> probe;
    EXPECT_EQ(dtm->QueryInterface(rt::IBusinessObjectProbe::iid, probe.put_void()), E_NOINTERFACE);
    EXPECT_EQ(probe, nullptr);
}

TEST_F(DtmTest, WithAnInnerObjectOnlyWhatItGrantsIsOffered) {
    auto& script = installRuntime();
    // The inner object refuses IDtmChannel, so the entry object refuses it as well.
    script.refused = {IDtmChannel::iid};
    auto dtm = makeDtm();
    ASSERT_EQ(initNew(dtm, u"Tulo"), S_OK);

    ComPtr<IUnknown> p;
    EXPECT_EQ(dtm->QueryInterface(IDtmChannel::iid, p.put_void()), E_NOINTERFACE);
    // Once an inner object exists, neither IPersistStream nor IFDT12BO is offered.
    EXPECT_EQ(dtm->QueryInterface(IPersistStream::iid, p.put_void()), E_NOINTERFACE);
    EXPECT_EQ(dtm->QueryInterface(IFDT12BO::iid, p.put_void()), E_NOINTERFACE);

    // Interfaces of its own come from the entry object, foreign ones from the inner object.
    ComPtr<IDtmParameter> parameter;
    ASSERT_EQ(dtm->QueryInterface(IDtmParameter::iid, parameter.put_void()), S_OK);
    ComPtr<IUnknown> identity;
    ASSERT_EQ(parameter->QueryInterface(IUnknown::iid, identity.put_void()), S_OK);
    // IDtmParameter still belongs to the entry object, which its identity proves.
    EXPECT_EQ(identity.get(), static_cast<IUnknown*>(dtm.get()));

    ComPtr<rt::IBusinessObjectProbe> probe;
    // The probe interface, which the entry object refuses on its own, comes from the inner object.
    ASSERT_EQ(dtm->QueryInterface(rt::IBusinessObjectProbe::iid, probe.put_void()), S_OK);
    std::int32_t number = 0;
    EXPECT_EQ(probe->Instance(&number), S_OK);
    EXPECT_EQ(number, 1);
}

TEST_F(DtmTest, IUnknownAndIDispatchNeverCreateTheInnerObject) {
    auto& script = installRuntime();
    auto dtm = makeDtm();
    // Setting the sub-device type only makes creation possible. The next lines check that asking
    // for IUnknown or IDispatch does not trigger it.
    ASSERT_EQ(dtm->put_SubDeviceType(BStr(u"Tulo").get()), S_OK);
    for (const GUID& iid : {IUnknown::iid, IDispatch::iid}) {
        ComPtr<IUnknown> p;
        ASSERT_EQ(dtm->QueryInterface(iid, p.put_void()), S_OK);
        EXPECT_EQ(p.get(), static_cast<IUnknown*>(dtm.get()));
    }
    EXPECT_EQ(script.created, 0);
    // Asking for any other interface, here IDtm, is what creates the inner object.
    as<IDtm>(dtm);
    EXPECT_EQ(script.created, 1);
}

TEST_F(DtmTest, CreationWithAContainerInitialisesTheInnerObjectAndHandsItTheEnvironment) {
    auto& script = installRuntime();
    // The working script refuses IInternalFDT12Util, and the call sequence below still takes
    // place.
    script.refused = {IInternalFDT12Util::iid};
    auto container = rt::CreateFrameContainer(std::make_shared<rt::ContainerScript>());
    auto dtm = makeDtm();
    auto idtm = as<IDtm>(dtm);  // nothing known yet: no inner object
    VARIANT_BOOL out = VARIANT_FALSE;
    // Environment called before any inner object exists answers TRUE, and the container is kept
    // for later.
    ASSERT_EQ(idtm->Environment(BStr(u"tag").get(), container.get(), &out), S_OK);
    EXPECT_EQ(out, VARIANT_TRUE);
    EXPECT_EQ(script.created, 0);

    ASSERT_EQ(initNew(dtm, u"Tulo", &out), S_OK);
    EXPECT_EQ(out, VARIANT_TRUE);
    // On creation the inner object gets PersistInitNew, then the kept Environment with tag and
    // container, then the InitNew call itself, in that order.
    ASSERT_EQ(script.calls.size(), 3u);
    EXPECT_EQ(script.calls[0].member, "PersistInitNew");
    EXPECT_EQ(script.calls[1].member, "Environment");
    EXPECT_EQ(script.calls[1].args, (std::vector<std::u16string>{u"tag", u"object"}));
    EXPECT_EQ(script.calls[2].member, "InitNew");
}

TEST_F(DtmTest, CreationWithoutAContainerCallsNeitherInitNewNorEnvironment) {
    auto& script = installRuntime();
    auto dtm = makeDtm();
    ASSERT_EQ(dtm->put_SubDeviceType(BStr(u"Tulo").get()), S_OK);
    // Without a container, creation calls nothing on the new object.
    as<IDtm>(dtm);
    EXPECT_EQ(script.created, 1);
    EXPECT_TRUE(script.calls.empty());
}

TEST_F(DtmTest, AFailedCreationIsTriedAgainByTheNextCallThatNeedsIt) {
    // The family names QORS.BO, but no business class is registered yet, so the first creation
    // fails.
    installFamily(u"QORS", {{u"ProgId", u"QORS.BO"}}, {u"Tulo"});
    auto dtm = makeDtm();
    auto idtm = as<IDtm>(dtm);
    VARIANT_BOOL out = VARIANT_TRUE;
    EXPECT_EQ(idtm->InitNew(BStr(u"<a subDeviceType='Tulo'/>").get(), &out), E_UNEXPECTED);
    auto& script = addBusinessClass(u"QORS.BO");
    // After the class exists, the next forwarded call tries creation again and reaches it.
    EXPECT_EQ(idtm->Config(BStr(u"user").get(), &out), S_OK);
    EXPECT_EQ(out, VARIANT_TRUE);
    EXPECT_EQ(script.count("Config"), 1u);
}

TEST_F(DtmTest, AnInnerObjectWhoseEnvironmentAnswersFalseBlocksForwarding) {
    auto& script = installRuntime();
    script.environmentResult = VARIANT_FALSE;
    auto container = rt::CreateFrameContainer(std::make_shared<rt::ContainerScript>());
    auto dtm = makeDtm();
    auto idtm = as<IDtm>(dtm);
    VARIANT_BOOL out = VARIANT_TRUE;
    ASSERT_EQ(idtm->Environment(BStr(u"tag").get(), container.get(), &out), S_OK);
    // A VARIANT_FALSE from the inner Environment makes InitNew fail with E_UNEXPECTED, though the
    // object was created.
    EXPECT_EQ(initNew(dtm, u"Tulo", &out), E_UNEXPECTED);
    EXPECT_EQ(script.created, 1);
    // Later calls answer S_OK with the preset out, are not forwarded and do not start a new
    // creation.
    EXPECT_EQ(idtm->Config(nullptr, &out), S_OK);
    EXPECT_EQ(out, VARIANT_FALSE);
    EXPECT_EQ(script.count("Config"), 0u);
    EXPECT_EQ(script.created, 1);  // blocked, not retried
}

TEST_F(DtmTest, ABusinessObjectIsCreatedOnlyForTheProgIdOfARegisteredFamily) {
    auto& script = installRuntime();
    auto& stranger = addBusinessClass(u"Stranger.BO");
    auto dtm = makeDtm();
    // A class name that no registered family lists as its ProgId is never created, and Config
    // still answers S_OK.
    ASSERT_EQ(dtm->put_FDTClassName(BStr(u"Stranger.BO").get()), S_OK);
    auto idtm = as<IDtm>(dtm);
    VARIANT_BOOL out = VARIANT_TRUE;
    EXPECT_EQ(idtm->Config(nullptr, &out), S_OK);
    EXPECT_EQ(stranger.created, 0);
    ASSERT_EQ(dtm->put_FDTClassName(BStr(u"QORS.BO").get()), S_OK);
    EXPECT_EQ(idtm->Config(nullptr, &out), S_OK);
    EXPECT_EQ(script.created, 1);
}

// ---------------------------------------------------------------------------
// Release paths
// ---------------------------------------------------------------------------

TEST_F(DtmTest, PrepareToReleaseWithAContainerNotifiesItAndDropsIt) {
    auto containerScript = std::make_shared<rt::ContainerScript>();
    auto container = rt::CreateFrameContainer(containerScript);
    auto dtm = makeDtm();
    auto idtm = as<IDtm>(dtm);
    VARIANT_BOOL out = VARIANT_FALSE;
    ASSERT_EQ(idtm->Environment(BStr(u"tag").get(), container.get(), &out), S_OK);
    // With a container, PrepareToRelease tells it, passing the tag, and drops it.
    EXPECT_EQ(idtm->PrepareToRelease(&out), S_OK);
    EXPECT_EQ(out, VARIANT_TRUE);
    ASSERT_EQ(containerScript->calls.size(), 1u);
    EXPECT_EQ(containerScript->calls[0].args, std::vector<std::u16string>{u"tag"});

    // Released: no inner object any more, and an empty catalogue.
    auto& script = installRuntime();
    // After release no inner object is created even with a runtime installed, and the catalogue is
    // an empty string with S_OK.
    EXPECT_EQ(initNew(dtm, u"Tulo"), E_UNEXPECTED);
    EXPECT_EQ(script.created, 0);
    BStr information;
    EXPECT_EQ(as<IDtmInformation>(dtm)->GetInformation(information.put()), S_OK);
    EXPECT_FALSE(information.is_null());
    EXPECT_EQ(information.str(), u"");
}

TEST(ContainerReleaseSinkTest, NotifyPreparedToReleaseIsTheNineteenthOperation) {
    // A frame's container is built to the operation's place in the interface layout. A
    // pointer to a virtual member holds 1 + the byte offset of its slot (the C++ ABI of
    // both compilers on Linux).
    struct Representation {
        // Under that layout the first word is 1 plus the slot's byte offset, and the second is the
        // this adjustment.
        std::ptrdiff_t slot;
        std::ptrdiff_t adjustment;
    };
    const auto slotOf = [](auto member) {
        // Guards the two-word layout that the memcpy relies on.
        static_assert(sizeof member == sizeof(Representation));
        Representation r{};
        std::memcpy(&r, &member, sizeof r);
        // Turns the byte offset into a slot number counted from 1. On a 64-bit build, slot 19 has
        // offset 144, is stored as 145, and (145 - 1) / 8 + 1 gives 19.
        return (r.slot - 1) / static_cast<std::ptrdiff_t>(sizeof(void*)) + 1;
    };
    EXPECT_EQ(slotOf(&ContainerReleaseSink::QueryInterface), 1);
    EXPECT_EQ(slotOf(&ContainerReleaseSink::NotifyPreparedToRelease), 19);
}

TEST_F(DtmTest, PrepareToReleaseOfAContainerWithoutReleaseSinkStillDropsIt) {
    auto containerScript = std::make_shared<rt::ContainerScript>();
    containerScript->grantsReleaseSink = false;
    auto dtm = makeDtm();
    auto idtm = as<IDtm>(dtm);
    VARIANT_BOOL out = VARIANT_FALSE;
    {
        // The local container goes out of scope at the end of the block, so the entry object holds
        // the last reference.
        auto container = rt::CreateFrameContainer(containerScript);
        ASSERT_EQ(idtm->Environment(BStr(u"tag").get(), container.get(), &out), S_OK);
    }
    const long before = rt::Module::objects();
    EXPECT_EQ(idtm->PrepareToRelease(&out), S_OK);
    EXPECT_EQ(out, VARIANT_TRUE);
    // Even without a release sink, the container is released, so one fewer rt object remains.
    EXPECT_EQ(rt::Module::objects(), before - 1);
}

TEST_F(DtmTest, PrepareToReleaseWithNothingToReleaseLeavesTheObjectUsable) {
    auto& script = installRuntime();
    auto dtm = makeDtm();
    auto idtm = as<IDtm>(dtm);
    VARIANT_BOOL out = VARIANT_TRUE;
    EXPECT_EQ(idtm->PrepareToRelease(&out), S_OK);
    // With no container and no inner object, the out is VARIANT_FALSE and nothing is blocked, so a
    // later initNew still creates the inner object.
    EXPECT_EQ(out, VARIANT_FALSE);
    EXPECT_EQ(initNew(dtm, u"Tulo"), S_OK);
    EXPECT_EQ(script.created, 1);
}

TEST_F(DtmTest, PrepareToReleaseForwardsToTheInnerObjectWhichStaysAttached) {
    auto& script = installRuntime();
    auto dtm = makeDtm();
    ASSERT_EQ(initNew(dtm, u"Tulo"), S_OK);
    auto idtm = as<IDtm>(dtm);
    VARIANT_BOOL out = VARIANT_FALSE;
    // The call is forwarded to the inner object, which stays attached, as the Config forwarded
    // afterwards shows.
    EXPECT_EQ(idtm->PrepareToRelease(&out), S_OK);
    EXPECT_EQ(out, VARIANT_TRUE);
    EXPECT_EQ(script.count("PrepareToRelease"), 1u);
    EXPECT_EQ(idtm->Config(nullptr, &out), S_OK);
    EXPECT_EQ(script.count("Config"), 1u);
}

TEST_F(DtmTest, PrepareToDeleteCreatesTheInnerObjectFirst) {
    auto& script = installRuntime();
    auto dtm = makeDtm();
    ASSERT_EQ(dtm->put_SubDeviceType(BStr(u"Tulo").get()), S_OK);
    ComPtr<IDtm> idtm;
    {
        // IDispatch leads to the same object without creating the inner object.
        ComPtr<IUnknown> unknown;
        ASSERT_EQ(dtm->QueryInterface(IUnknown::iid, unknown.put_void()), S_OK);
        // The IDtm pointer comes from the IUnknown answer by a cast, because querying for IDtm
        // would already create the inner object.
        idtm = ComPtr<IDtm>(static_cast<dtm::CFDT12BO*>(static_cast<IFDT12BO*>(unknown.get())));
    }
    EXPECT_EQ(script.created, 0);
    VARIANT_BOOL out = VARIANT_FALSE;
    script.results = {{"PrepareToDelete", E_ABORT}};
    // PrepareToDelete creates the inner object first and returns its result.
    EXPECT_EQ(idtm->PrepareToDelete(&out), E_ABORT);
    EXPECT_EQ(script.created, 1);
    EXPECT_EQ(script.count("PrepareToDelete"), 1u);
}

TEST_F(DtmTest, AfterPrepareToDeleteWithoutInnerObjectNoneIsEverCreated) {
    auto dtm = makeDtm();
    auto idtm = as<IDtm>(dtm);
    VARIANT_BOOL out = VARIANT_FALSE;
    // With nothing to create from, PrepareToDelete answers TRUE and blocks any later creation,
    // even after a runtime is installed.
    EXPECT_EQ(idtm->PrepareToDelete(&out), S_OK);
    EXPECT_EQ(out, VARIANT_TRUE);
    auto& script = installRuntime();
    EXPECT_EQ(initNew(dtm, u"Tulo"), E_UNEXPECTED);
    EXPECT_EQ(script.created, 0);
}

TEST_F(DtmTest, DestructionReleasesTheInnerObjectAndTheContainer) {
    installRuntime();
    const long before = rt::Module::objects();
    {
        auto container = rt::CreateFrameContainer(std::make_shared<rt::ContainerScript>());
        auto dtm = makeDtm();
        VARIANT_BOOL out = VARIANT_FALSE;
        ASSERT_EQ(as<IDtm>(dtm)->Environment(BStr(u"tag").get(), container.get(), &out), S_OK);
        ASSERT_EQ(initNew(dtm, u"Tulo"), S_OK);
        // The container and the inner object are the two extra rt objects while the entry object
        // lives.
        EXPECT_EQ(rt::Module::objects(), before + 2);
        EXPECT_EQ(DllCanUnloadNow(), S_FALSE);
    }
    // Destroying the entry object releases both, and the module can unload again.
    EXPECT_EQ(rt::Module::objects(), before);
    EXPECT_EQ(DllCanUnloadNow(), S_OK);
}

}  // namespace
}  // namespace dtm_test
