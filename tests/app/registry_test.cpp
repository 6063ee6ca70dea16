// Every class the game's design names as a component is registered, and every type the game's own data
// names is one scene data may use; a missing one fails here with its name, not in a level a player reaches.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>

#include "TestGame.h"
#include "platform/core/Reflect.h"

namespace {
// The design's component classes: the level world, the hero, enemies and bosses, screens, services and
// the older actor generation, with the engine types they are built on.
const char* const kDesignClasses = R"(
    AIBossFight AISummon AITargetCatch AIWaypointCheck AIWaypoints AI_Target_Catch_2 AbstractBullet
    AchievementManager AchievementsBase AchivRate Activerazreheneya AfterTimeSpawn AlphaToAlpha
    AndroidFPS AndroidFPSToggle AndroidLevelReloader AngleBlock AnimaPoint AnimateScale
    AnimatorSoundBoard ApplicationManager AudioManager AudioOn AutoTranslate BTNCheck BackButtonAndroid
    BackgroundSwitcher Bezdna BezdnaMonster BigEnergy Bluefire Boss BossHook BossLomisa
    BossLomisaHandler BossRoom BossRoomUtils BossSildra BossSildraTrecker BossUbrek BrowseLinks Bullet
    BulletHandler BulletKiller BulletMonster2 BulletTriggerBullet BulletTriggerWalls CameraController
    CameraFollow CameraManager Canvasof Cargo Chain ChainHook ChainWithSaw CharChoice CharHandler
    CharKeyBag CharXAnim Character Character2 CharacterCameraHandler CharacterOffsetFollow CharacterSlow
    CheckMask Checkpoint ChunkBuilder CinematicDialog CleanDamageReturn CoinsCollection CoinsHook
    CollapseChilds CollectableDummy CollectableItem ColorBlink CorruptionPoint CutEnergy DWater
    DeathTrecker DebugMark DebugPlatformShow DestoyByPreffs DestroyIfNotExist DestroyObject Destructable
    DetachByTime Detroyplatform DieInWater Diechar DirectedBullet DisableReaction DoorSystem
    DopplerEffect DrommFlagSystem Drunker EffectManager EffectSpawner EffectsSpawner Enemy EnemyBigCrate
    EnemyBoss EnemyFighter EnemyGondra EnemyGondraDisable EnemyGondraFighter EnemyGondraTank EnemyMage
    EnemyOrvik EnemyPashkel EnemyPashkelDirectShot EnemyPashkelFighter EnemyPashkelShot EnemyRanger
    EnemyToSpawner EnemyTriggerZone EnemyUstrel Energy EnergysBar EnterGameCounter FallAndDestroy
    FallEffect FearlessFighter1 FearlessFighter2 FearlessFighter3 FinderSword Finish FinishLevel
    FireUltimate Firemonster FirepitHandler FollowCharacter Follower FollowerPimbo FreezeOffset
    FreezePosition FreezeRotation FreezeScale FreezingHandler FreezingLevel GAInstance GameHelper
    GameHelper1 Glavnoemenu Glavnoemenus GooglePlayManager HandleDifficulty HandleTrigger HandlyCamera
    HealthScript Hearth Hearthboss HideAfterTime IceTrigger Icicle IcicleBullet IgnoreShield
    ImpulseEffector InAppRate InputSettingsHandler Interactable InvisiblePlatforms ItemCatch JumpingItem
    Key KillNonRevive Korvel KorvelCombo KorvelFlight KorvelShield KorvelTaranHook KorvelUltimate
    LangKostyl LanguagePicker LateAwakeObjects LightBlink LightBlink2 LightMarker LightStrike
    LinkForNewGame LiveBarr LivesBar LoadingClips LoadingSceneBar LoadingSceneManager LomisaAuraSwitch
    LomisaBlast LomisaColliderHandler LomisaDamageTrigger LomisaKnocback LomisaNumbers LomisaRootAttack
    LomisaUstrelBird LookBack MenuSettings Moneysound Monster Monsterr MotionCinematic MoveScript
    MovebleMonster NPCLoot NPCLootHandler NextLevel Nextleve ObjectDPT Obstacle OfChar OffsetScroller
    Ofstart Omdialog OnEnter OnOrderSprite OnTainik OnTrigger Onandexit Onanimator2 Onanimator3
    Ondestroytime2 OneCoin Onerockdamage Onstart OnstaticKnopka OnstaticKnopka2 Ontime OpenLevelMap
    OpenlevelsAchivs OpenlevelsAchivs1 OpenlevelsAchivs10 OpenlevelsAchivs11 OpenlevelsAchivs12
    OpenlevelsAchivs13 OpenlevelsAchivs14 OpenlevelsAchivs15 OpenlevelsAchivs16 OpenlevelsAchivs17
    OpenlevelsAchivs18 OpenlevelsAchivs2 OpenlevelsAchivs3 OpenlevelsAchivs4 OpenlevelsAchivs5
    OpenlevelsAchivs6 OpenlevelsAchivs7 OpenlevelsAchivs8 OpenlevelsAchivs9 Openlevelsmenu
    ParallaxBackground PauseAnimator PermissionsRationaleDialog PermsUnlock PikeThrow PlatformHandle
    Platforma Platformscen PlayAround PlayerPrefsPlus PortalManager PortretDialogsCreator PrefsPoint
    PrevEnabled PrivacyPolicy RandomLoot RandomPosition RandomRotation RandomScale RandomSprite
    RateLiink RealVelocity ReplaySound RestartCamera ReturnCheckpoint ReturnMenu RiseAnimation
    RiseOnAwake RocketBullet RoomEnterTrigger RotateByHorizontal SaveableObject ScreenResolutionManager
    SecretCatch SelfDestroy SettingManager ShieldHandler ShootableMonster ShopManager ShotScript Sildra
    SildraCombo SildraCorruptedWater SildraCorruptionBuff SildraEscapePoint SildraFlamesSpawner
    SildraLightSword SildraObjectsCleaner SildraPunch SildraRoom SildraShield SildraShieldDestroyer
    SildraShieldSigment SildraSigmentedShield SildraSwordBullet SildraSwordsCounter Sildraboslivebarr
    Sildraboss Sildramonster SimpleDialogCallback SimpleEnemy SmartAnimator SmartMaterial
    SmartPackerHandler SmartPackerManager Smenapovorota SmoothMoving SoundQuester SpawnableItem Starting
    Statisticon Stenasmerti Steps StorageActive SwitcherLangwichObject Switcher_button_pc_ad
    Swithersystem Talvek TalvekPunch TalvekShield TalvekShot TalvekVoid TargetedBullet TempCamera Text
    Thing Toggle TotalDestroy TotalSound TrigerCheck TurnOn Turnon2 Turnonandof Turnoncan Tutorial2
    TwoPointsRope UIAchievementPanel UIAchievements UIAdLock UIAndroidFPS UIAnimateColor UIBossHealth
    UICameraHandler UICharButtonHandler UICharChoice UICharImageHandler UICinematic UICoinsCollector
    UIColorHandler UIColorToColor UIComboCounter UICooldownBlinks UICurve UIDamageFrame UIDamageNumbers
    UIDeathMessege UIDialogButton UIDialogContext UIDialogCreator UIDialogFrame UIDialogs UIEnemyData
    UIEnemyHealth UIEnergyBar UIEscapeButton UIFreezingLevel UIGameInventory UIGameLogo UIGamepadBTN
    UIGamepadCursor UIGamepadToMouse UIHealthBar UIImageFit UIInputHandle UIInputID UIInputManager
    UIInputTutorial UIInputsSettings UIIntro UILanguageHandler UILanguageManager UILanguageQuestion
    UILevelEnd UILevelInfo UIMapDraw UIMapScrollByGamepad UIMatOffsetToOffset UIMenuAchievements
    UIMenuSettings UIModalWindow UIOffsetScroller UIParallaxChip UIParallaxManager UIPauseManager
    UIPlatformDifferense UIPleaseRate UIPortretDialogs UIQuestionsAndAnswers UIResolutionButton
    UIRotator UIShopItem UISkip UITempBlock UITotalMenuManager UITotalShadow UITotalShadow_Catch
    UITutorialHandler UIWaitForLoading UIWatchVideo UIfliper UbrekBulletStage UbrekReturnDamage
    UbrekTaran UbrekTriggerStun UiParallaxDebug Ui_manager Unit Vklyheneebossailive WaitDialogs
    WalkablePlatform Wave WaypointHandle WeaponScript achivscripts achivstart1 achivyklonstart assd
    avtosestroy backmenu bezdna2 checkswords damageroot destroywall die distoyeron dvegeneeimage
    enemy_coins enemy_manager finderobject findtainik firevestrel helperrazrab kill kostersound musicof
    musicoff ofanimator ofchar2 ofcoins ofcollider off offf offstatic ofplatform ofstatic onanimator
    onbullet oncoins ondestroytime onedamage onedamage2 onedamagestone onn onnhernobelibezdna
    onoftrigeer onstatic ontext ontext2 ontriger openquest openwall pinokon pyt sectretzone starttt
    triggerdestroy turnon3 tutorial veklyheneescene vklheneeosnplat vklheneeplatforme vklnapese
    vklyheneeubreka vklyhenen vklyhenesurpriza vsync yronotmobof yronotmobof2 zvykpronza
)";

// Walks a parsed JSON tree depth first and adds to the set the type name of each entry in a
// "components" array, at whatever depth it sits. The set belongs to the caller and is only added
// to, so one set can gather names over many files. For example, {"components": [{"type": "Key"}],
// "children": [{"components": [{"type": "Wave"}]}]} adds Key at the top and Wave from the nested
// object.
void CollectTypes(const nlohmann::json& node, std::set<std::string>& types) {
    // Strings, numbers, booleans and null match neither branch, which is what ends the recursion.
    if (node.is_object()) {
        // find gives end() for a missing key, so an object without components simply goes on to
        // its children. An entry counts only if it is an object whose "type" is a string. The
        // contains test has to come before c["type"], because c is const and reading an absent key
        // through a const json object is undefined behaviour.
        if (auto it = node.find("components"); it != node.end() && it->is_array())
            for (const auto& c : *it)
                if (c.is_object() && c.contains("type") && c["type"].is_string())
                    types.insert(c["type"].get<std::string>());
        // Goes into every value, the components array included, so objects nested in a component's
        // own fields are searched too. A "type" key outside a components array is not collected:
        // {"shape": {"type": "box"}} adds nothing.
        for (const auto& [key, value] : node.items()) CollectTypes(value, types);
    } else if (node.is_array()) {
        // Arrays have no names of their own; this step reaches the objects inside them, such as a
        // list of scene objects.
        for (const auto& value : node) CollectTypes(value, types);
    }
}
}  // namespace

// Looks each listed name up by its exact spelling and gathers the ones not found, so a single run
// reports them all rather than stopping at the first. The test creates no game and loads no scene,
// so registration must not depend on it having done so.
TEST(Registry, EveryDesignedClassIsRegistered) {
    // Reading with >> skips spaces and line breaks, so the list may be wrapped and indented
    // freely, including the line break right after the opening bracket.
    std::istringstream in(kDesignClasses);
    std::string missing;
    // The read itself is the loop's condition: it fails once the text runs out, and that ends the
    // loop. Each missing name is added with a space before it, so two of them give " Boss Wave".
    for (std::string name; in >> name;)
        if (!TypeRegistry::Get().Find(name)) missing += " " + name;
    // Comparing with an empty string, rather than testing for emptiness, makes a failure print the
    // missing names.
    EXPECT_EQ(missing, "") << "not registered";
}

// Takes its names from the JSON files instead of a list kept by hand, so a type newly used in a
// scene or template is checked without a change here. It works in two passes: gather the names
// from both folders, then look each one up.
TEST(Registry, EveryTypeTheGamesDataNamesIsRegistered) {
    // A set, because the same component type can appear in many files; each name is then looked up
    // and reported once, in sorted order.
    std::set<std::string> types;
    // Subfolders are walked as well. The iterator throws if a folder does not exist, so a wrong
    // path fails the test instead of passing with nothing checked.
    for (const char* folder : {"data/scenes", "data/templates"})
        for (const auto& entry : std::filesystem::recursive_directory_iterator(TestGame::RepoPath(folder))) {
            // The extension includes its dot and the comparison is case sensitive: "ruins.json" is
            // read, "ruins.JSON" is not. Entries for subfolders are normally passed over here too,
            // while the iterator still descends into them.
            if (entry.path().extension() != ".json") continue;
            std::ifstream file(entry.path());
            // The null pointer means no parser callback, and false turns parse exceptions off.
            // Text that does not parse then yields a discarded value, which is neither object nor
            // array, so it adds no names and the walk goes on.
            CollectTypes(nlohmann::json::parse(file, nullptr, false), types);
        }
    // With no names gathered, the loop below would find nothing missing and the test would pass
    // without checking anything, so an empty set stops it here.
    ASSERT_FALSE(types.empty());
    std::string missing;
    for (const auto& type : types)
        if (!TypeRegistry::Get().Find(type)) missing += " " + type;
    EXPECT_EQ(missing, "") << "named by data but not registered";
}
