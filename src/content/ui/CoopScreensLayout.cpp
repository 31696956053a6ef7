/*
 * Builds the co-op screens of the home and connects them to one CoopPanelManager, which sits on
 * the existing "Coop" object. Build first makes the co-op panel with its nested screens, then adds
 * the waiting, message and info popups under a separate parent, and finally gives the home two
 * callbacks: one opens the info popup, the other reveals the entry button. Helpers return the
 * component they configured, and callers fill in the links between screens afterwards. Creation
 * order matters throughout, because later siblings are drawn over earlier ones.
 */
#include "content/ui/CoopScreensLayout.h"

#include <string>

#include "content/ui/HomeWidgets.h"
#include "content/ui/UiFactory.h"
#include "content/ui/UiStyle.h"
#include "frontend/StageUIManager.h"
#include "frontend/coop/ChangeRegion.h"
#include "frontend/coop/ChangeRegionButton.h"
#include "frontend/coop/CheckInternet.h"
#include "frontend/coop/CoopButton.h"
#include "frontend/coop/CoopChooseModePanel.h"
#include "frontend/coop/CoopChooseRoomPanel.h"
#include "frontend/coop/CoopMessPopup.h"
#include "frontend/coop/CoopPanelManager.h"
#include "frontend/coop/CoopPopupAds.h"
#include "frontend/coop/Dropdown.h"
#include "frontend/coop/JoinRoomWithId.h"
#include "frontend/coop/MatchPannel.h"
#include "frontend/coop/NofityConnectServer.h"
#include "frontend/coop/RoomManager.h"
#include "frontend/coop/RoomPlayerContent.h"
#include "frontend/coop/ServiceReachability.h"
#include "online/Regions.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "progression/SkinPortrait.h"

namespace wr::CoopScreensLayout {
namespace {
using namespace UiStyle;
using namespace UiFactory;
using namespace HomeWidgets;

constexpr std::uint32_t kUsersGlyph = 0xf0c0;
constexpr std::uint32_t kWifiGlyph = 0xf1eb;
constexpr Vec2 kCoopButtonSize{560, 180};
constexpr Vec2 kRowSize{860, 116};
// Exceeds the row height of 116, so rows stepped by this amount keep 14 between them. Four such
// rows need 3 * 130 + 116 = 506, which fits the 540 given to "Rows" in RoomScreen.
constexpr float kRowSpacing = 130;
constexpr float kInnerVeilAlpha = 0.35f;  // popups over the co-op panel's own veil
constexpr int kRoomCodeLimit = 12;        // room for a mistyped code, which the service refuses
// Tall popups sit this much lower, so their title clears the region label at the top.
constexpr Vec2 kUnderRegionLabel{0, -60};

// Dark text without an outline, wrapped inside its box, for sentences on the popup faces rather
// than for button labels or titles.
Text* Body(RectTransform* parent, const std::string& text, Vec2 pos, Vec2 size, float fontSize = 48) {
  Text* t = Caption(parent, text, pos, size, fontSize, kInk);
  t->outlineWidth = 0;
  t->wrap = true;
  return t;
}

// A popup inside the co-op panel: lighter veil, as the panel's own already dims the home.
Popup InnerPopup(const std::string& name, RectTransform* parent, const std::string& title, Vec2 size) {
  // The veil is the Image on the popup's root object, so the next line relies on MakePopup having
  // put one there.
  Popup popup = MakePopup(name, parent, title, size);
  popup.root->gameObject().GetComponent<Image>()->color = WithAlpha(kVeil, kInnerVeilAlpha);
  return popup;
}

// Template for one player's line in the room list. The component gets references to the avatar,
// the name and two badges, so the row can be filled in after it is created.
void BuildRow(GameObject& root) {
  auto* r = root.AddComponent<RectTransform>();
  r->SetSizeDelta(kRowSize);
  Image* back = root.AddComponent<Image>();
  back->shape = ShapeKind::RoundedRect;
  back->cornerRadius = 36;
  back->color = kWhite;
  back->gradient = true;
  back->gradientBottom = Rgb255(236, 230, 248);
  back->outlineWidth = 5;
  back->outlineColor = kInk;
  back->raycastTarget = false;
  auto* row = root.AddComponent<RoomPlayerContent>();
  Image* own = Shape(r, "LocalTag", {175, 0}, {130, 64}, ShapeKind::RoundedRect, kBlue);
  own->cornerRadius = 32;
  own->outlineWidth = 4;
  own->outlineColor = kInk;
  Caption(&own->rect(), "YOU", {0, 0}, {110, 56}, 36, kWhite);
  // Both badges, YOU here and HOST below, start hidden, so a fresh row claims neither role until
  // its component is told whose row it is.
  own->gameObject().SetActive(false);
  row->localTag = &own->gameObject();
  row->avatar = Rect("Avatar", r, {-360, 0}, {100, 100})->gameObject().AddComponent<SkinPortrait>();
  row->namePlayer = Caption(r, "", {-70, 0}, {400, 80}, 50, kInk, TextAlign::Left);
  row->namePlayer->outlineWidth = 0;
  // A long name is made smaller to stay within its 400 wide box.
  row->namePlayer->shrinkToFit = true;
  Image* medal = Shape(r, "MasterMedal", {320, 0}, {180, 76}, ShapeKind::RoundedRect, kGold);
  medal->cornerRadius = 38;
  medal->outlineWidth = 4;
  medal->outlineColor = kInk;
  IconImage(&medal->rect(), Icon::kStar, {-50, 0}, 48, kOrange);
  Caption(&medal->rect(), "HOST", {25, 0}, {110, 60}, 38, kWhite);
  medal->gameObject().SetActive(false);
  row->masterMedal = &medal->gameObject();
}
// RoomScreen passes this same constant to RoomManager, which keeps the registered name and the
// requested one identical.
WR_REGISTER_TEMPLATE(kRowTemplate, BuildRow);

// Builds the home's CO-OP button in a holder pinned to the bottom right corner. The holder, not
// the button, is switched off, and Build finds it again as the button's parent, so the button must
// remain a direct child of it.
CoopButton* EntryButton(RectTransform* root, CoopPanelManager& coop) {
  RectTransform* holder = Pinned("CoopHolder", root, {1, 0}, {-60, 520}, kCoopButtonSize);
  UnderTheScreens(*holder, *root);
  Button* face = BigButton("CoopButton", holder, "CO-OP", {0, 0}, kOrange, kCoopButtonSize, kUsersGlyph);
  auto* button = face->gameObject().AddComponent<CoopButton>();
  button->btn = face;
  button->coopPanelManager = &coop;
  holder->gameObject().SetActive(false);
  return button;
}

// Builds the region button at the top centre of the panel. The component sits on the holder and
// its link to the picker is still unset on return; CoopPanel fills that in once the picker exists.
ChangeRegionButton* RegionLabel(RectTransform* panel) {
  RectTransform* holder = Pinned("RegionHolder", panel, {0.5f, 1}, {0, -30}, {820, 110});
  Button* face = BigButton("RegionButton", holder, "Region: -", {0, 0}, kPurple, {820, 110}, Glyph::kGlobe);
  auto* label = holder->gameObject().AddComponent<ChangeRegionButton>();
  label->changeRegionBtn = face;
  label->regionText = face->gameObject().GetComponentInChildren<Text>(true);
  return label;
}

// Builds the region popup: a dropdown made from a header button and a list that starts hidden,
// plus a confirm button. The list must be created after the confirm button, since when open it
// lies on top of it.
ChangeRegion* RegionPicker(RectTransform* panel, CoopPanelManager& coop) {
  Popup popup = InnerPopup("ChangeRegion", panel, "REGION", {900, 820});
  RectTransform* face = &popup.panel->rect();
  face->SetAnchoredPosition(kUnderRegionLabel);
  auto* picker = popup.root->gameObject().AddComponent<ChangeRegion>();
  picker->coopPanelManager = &coop;
  picker->confirmBtn = BigButton("Confirm", face, "CONFIRM", {0, -290}, kGreen, {460, 140}, Icon::kCheck);
  Button* header = BigButton("Dropdown", face, "", {0, 215}, kBlue, {600, 120}, Glyph::kGlobe);
  auto* dropdown = header->gameObject().AddComponent<Dropdown>();
  dropdown->header = header;
  dropdown->captionText = header->gameObject().GetComponentInChildren<Text>(true);
  Image* list = Shape(face, "Options", {0, -130}, {560, 550}, ShapeKind::RoundedRect, kInk);
  list->cornerRadius = 30;
  // The open list reaches from y 145 down to -405 and so covers the confirm button at -290.
  // Catching touches itself keeps a tap between two options from pressing what is underneath.
  list->raycastTarget = true;
  // Options are 68 high and step by 76, leaving 8 between them. Seven fill the list evenly, from
  // 228 to -228; an eighth would be centred at -304, beyond the bottom edge at -275, so more codes
  // need a taller list or a smaller step.
  float y = 228;
  for (std::string_view code : kRegionCodes) {
    // Text and button are appended in the same pass, so an index means the same region in both
    // lists.
    dropdown->options.emplace_back(code);
    dropdown->optionButtons.emplace_back(
        BigButton(std::string(code), &list->rect(), std::string(code), {0, y}, kBlue, {520, 68}));
    y -= 76;
  }
  list->gameObject().SetActive(false);
  dropdown->optionList = &list->gameObject();
  picker->dropdown = dropdown;
  return picker;
}

// Builds the first co-op screen as a plain panel without a veil, since the co-op panel behind it
// already dims the home. The links to the room chooser and the solo panel are set later, by
// CoopPanel and Build.
CoopChooseModePanel* ModeChooser(RectTransform* panel, CoopPanelManager& coop) {
  Image* face = Panel("ChooseMode", panel, {0, -40}, {1000, 700});
  RectTransform* r = &face->rect();
  TitleRibbon(r, "PLAY ONLINE", {0, 330}, {700, 120}, kOrange);
  auto* chooser = face->gameObject().AddComponent<CoopChooseModePanel>();
  chooser->coopPanelManager = &coop;
  chooser->playWithFriendsBtn =
      BigButton("PlayWithFriends", r, "PLAY WITH FRIENDS", {0, 50}, kGreen, {680, 150}, kUsersGlyph);
  chooser->soloModebtn = BigButton("SoloMode", r, "SOLO MODE", {0, -150}, kBlue, {680, 150}, Icon::kUser);
  // CloseCorner works from the panel size, so these numbers must stay equal to the ones passed to
  // Panel above.
  chooser->closebtn = RoundButton("Close", r, Icon::kClose, CloseCorner({1000, 700}), 110, kPink);
  return chooser;
}

// Builds the popup for typing a friend's room code. The component goes on the popup's root, which
// includes the veil, and not on the inner face.
JoinRoomWithId* CodeEntry(RectTransform* panel) {
  Popup popup = InnerPopup("JoinRoomWithId", panel, "JOIN ROOM", {900, 600});
  RectTransform* face = &popup.panel->rect();
  auto* entry = popup.root->gameObject().AddComponent<JoinRoomWithId>();
  Body(face, "Type the room code your friend sees:", {0, 130}, {780, 90});
  entry->inputField = TextField("RoomCode", face, {0, 0}, {600, 120}, "000000", kRoomCodeLimit);
  entry->joinBtn = BigButton("Join", face, "JOIN", {0, -180}, kGreen, {420, 140}, Icon::kPlay);
  entry->closeBtn = popup.close;
  return entry;
}

// Builds the choice between creating and joining a room. Its roomId link to the code entry popup
// is left for CoopPanel to set.
CoopChooseRoomPanel* RoomChooser(RectTransform* panel) {
  Popup popup = InnerPopup("ChooseRoom", panel, "FRIENDS", {900, 640});
  RectTransform* face = &popup.panel->rect();
  auto* chooser = popup.root->gameObject().AddComponent<CoopChooseRoomPanel>();
  chooser->createRoomBtn =
      BigButton("CreateRoom", face, "CREATE ROOM", {0, 60}, kGreen, {600, 150}, Icon::kStar);
  chooser->joinRoombtn = BigButton("JoinRoom", face, "JOIN ROOM", {0, -140}, kBlue, {600, 150}, Icon::kPlay);
  chooser->closebtn = popup.close;
  return chooser;
}

// Builds the room screen: the player list, the start button and a notice for guests. RoomManager
// receives an empty container with a template name and spacing, so no player rows exist yet when
// this returns.
RoomManager* RoomScreen(RectTransform* panel, CoopPanelManager& coop) {
  constexpr Vec2 kSize{1100, 820};
  Popup popup = InnerPopup("Room", panel, "ROOM ID", kSize);
  RectTransform* face = &popup.panel->rect();
  face->SetAnchoredPosition(kUnderRegionLabel);
  auto* room = popup.root->gameObject().AddComponent<RoomManager>();
  // This picks up the popup's title, which doubles as the room name text. It runs before the start
  // button and the notice add their own texts to the panel, so the search cannot land on one of
  // those.
  room->nameRoom = popup.panel->gameObject().GetComponentInChildren<Text>(true);
  room->playerRowTemplate = kRowTemplate;
  room->rowSpacing = kRowSpacing;
  Image* well = Shape(face, "Players", {0, 50}, {940, 560}, ShapeKind::RoundedRect, Rgb255(238, 232, 250));
  well->cornerRadius = 36;
  room->playerTransform = Rect("Rows", &well->rect(), {0, -10}, {900, 540});
  room->startBtn = BigButton("Start", face, "START", {0, -310}, kGreen, {460, 140}, Icon::kPlay);
  // Start cannot be pressed until something enables it.
  room->startBtn->interactable = false;
  room->closeBtn = popup.close;
  // Guests: over the start button they cannot use, while the host picks the map.
  Image* notice = Shape(face, "ChooseMap", {0, -310}, {900, 140}, ShapeKind::RoundedRect, kPurple);
  notice->cornerRadius = 40;
  notice->outlineWidth = kOutline;
  notice->outlineColor = kInk;
  // The notice is 900 by 140 at the same spot as the 460 by 140 start button, so it hides the
  // button whole; as a touch target it also takes the taps meant for it.
  notice->raycastTarget = true;
  IconImage(&notice->rect(), Glyph::kSpinner, {-380, 0}, 70, kWhite);
  Caption(&notice->rect(), "The host is choosing a map...", {40, 0}, {740, 100}, 46);
  notice->gameObject().SetActive(false);
  // The notice is handed to the panel manager and not to the RoomManager built beside it.
  coop.chooseMap = &notice->gameObject();
  return room;
}

// Builds the connecting notice by hand, with its own stretched veil, instead of through
// InnerPopup. It therefore has no title or corner close button, and CANCEL is the one button on
// it.
NofityConnectServer* ConnectingNotice(RectTransform* panel, CoopPanelManager& coop) {
  RectTransform* veil = RectTransform::Create("NofityConnectServer", panel);
  veil->Stretch();
  veil->gameObject().AddComponent<Image>()->color = WithAlpha(kVeil, kInnerVeilAlpha);
  Image* face = Panel("Panel", veil, {0, -40}, {900, 420});
  IconImage(&face->rect(), Glyph::kSpinner, {0, 110}, 110, kBlue);
  Body(&face->rect(), "Connecting to the server...", {0, 0}, {800, 80}, 52);
  auto* notice = veil->gameObject().AddComponent<NofityConnectServer>();
  notice->coopPanelManager = &coop;
  notice->cancelBtn =
      BigButton("Cancel", &face->rect(), "CANCEL", {0, -130}, kPink, {420, 130}, Icon::kClose);
  veil->gameObject().SetActive(false);
  return notice;
}

// A banner above the connecting notice, so its cancel stays in reach.
void NoInternet(RectTransform* panel) {
  RectTransform* holder = Rect("CheckInternet", panel, {0, 0}, {10, 10});
  // The check runs on a holder beside the banner, so hiding the banner does not switch off the
  // object that decides when to show it. Both sit under the co-op panel and are inactive while
  // that is closed.
  auto* check = holder->gameObject().AddComponent<CheckInternet>();
  check->reachability = holder->gameObject().AddComponent<ServiceReachability>();
  // Spans y 240 to 420, while the connecting panel ends at 170, so the two do not overlap.
  Image* banner = Shape(panel, "NoInternet", {0, 330}, {1100, 180}, ShapeKind::RoundedRect, kPink);
  banner->cornerRadius = 50;
  banner->outlineWidth = kOutline;
  banner->outlineColor = kInk;
  IconImage(&banner->rect(), kWifiGlyph, {-450, 0}, 90, kWhite);
  Caption(&banner->rect(), "NO INTERNET CONNECTION", {50, 30}, {860, 70}, 52);
  Caption(&banner->rect(), "Check your network, we keep trying.", {50, -40}, {860, 56}, 38);
  banner->gameObject().SetActive(false);
  check->connectPopup = &banner->gameObject();
}

// Builds the waiting popup under the general popups parent, outside the co-op panel, so it can be
// shown while that panel is closed. Its message starts empty.
MatchPannel* WaitingPanel(RectTransform* popups) {
  Popup popup = MakePopup("MatchPannel", popups, "PLEASE WAIT", {1000, 560});
  RectTransform* face = &popup.panel->rect();
  auto* waiting = popup.root->gameObject().AddComponent<MatchPannel>();
  IconImage(face, Glyph::kSpinner, {0, 100}, 110, kBlue);
  waiting->mess = Body(face, "", {0, -70}, {860, 160}, 50);
  waiting->cancelBtn = popup.close;
  return waiting;
}

// A popup whose OK button closes it.
Popup MessageBox(const std::string& name, RectTransform* popups, const std::string& title, Vec2 size) {
  Popup popup = MakePopup(name, popups, title, size);
  GameObject* veil = &popup.root->gameObject();
  // The button is placed from the bottom edge, so it fits any height: for 520 it is centred at
  // -260 + 110 = -150. The listener keeps a plain pointer to the popup, which relies on the button
  // being inside that popup and going away with it.
  BigButton("Ok", &popup.panel->rect(), "OK", {0, -size.y / 2 + 110}, kGreen, {360, 130}, Icon::kCheck)
      ->AddListener([veil] { veil->SetActive(false); });
  return popup;
}

CoopMessPopup* MessPopup(RectTransform* popups) {
  Popup popup = MessageBox("CoopMessPopup", popups, "OOPS!", {900, 520});
  auto* mess = popup.root->gameObject().AddComponent<CoopMessPopup>();
  mess->mess = Body(&popup.panel->rect(), "", {0, 40}, {780, 160}, 52);
  return mess;
}

// Builds the popup that introduces online play. OK gets no listener here, unlike in MessageBox;
// the button is handed to the component instead.
CoopPopupAds* InfoPopup(RectTransform* popups) {
  Popup popup = MakePopup("CoopPopupAds", popups, "PLAY ONLINE!", {1000, 640});
  RectTransform* face = &popup.panel->rect();
  IconImage(face, kUsersGlyph, {0, 150}, 130, kOrange);
  Body(face, "Play with your friends in a private room, or join players from all over the world!", {0, -20},
       {860, 180}, 46);
  auto* info = popup.root->gameObject().AddComponent<CoopPopupAds>();
  info->okBtn = BigButton("Ok", face, "OK", {0, -210}, kGreen, {360, 130}, Icon::kCheck);
  return info;
}

CoopPanelManager* CoopPanel(RectTransform* root) {
  // The home must already have a "Coop" child with a RectTransform, because the result is used at
  // once.
  RectTransform* slot = root->transform().Find("Coop")->gameObject().GetComponent<RectTransform>();
  // The manager goes on the slot and not on the panel below, so it stays active while the panel is
  // hidden.
  auto* coop = slot->gameObject().AddComponent<CoopPanelManager>();
  RectTransform* panel = RectTransform::Create("CoopPanel", slot);
  panel->Stretch();
  panel->gameObject().AddComponent<Image>()->color = kVeil;
  coop->panel = &panel->gameObject();
  coop->chooseModePanel = ModeChooser(panel, *coop);
  CoopChooseRoomPanel* rooms = RoomChooser(panel);
  // Created after the room chooser, so the code entry opens on top of it.
  rooms->roomId = CodeEntry(panel);
  coop->chooseModePanel->chooseRoomPanel = rooms;
  coop->roomManager = RoomScreen(panel, *coop);
  // Over the screens' veils: the region can be changed from any of them.
  coop->changeRegionButton = RegionLabel(panel);
  // The picker comes after the label, so its veil and panel cover the label while a region is
  // being chosen.
  coop->changeRegionButton->changeRegion = RegionPicker(panel, *coop);
  coop->nofityConnectServer = ConnectingNotice(panel, *coop);
  NoInternet(panel);
  // Hidden once everything beneath it is wired, so the home starts with the co-op screens closed.
  panel->gameObject().SetActive(false);
  return coop;
}
}  // namespace

// Entry point, called with the home's root and its popup parent. The closing reorder has to stay
// last: it takes the child count at that moment, after EntryButton has added its holder, and moves
// the co-op slot to the final index, for example 8 of 9 children.
void Build(StageUIManager& home, RectTransform* root, RectTransform* popups) {
  CoopPanelManager* coop = CoopPanel(root);
  // Read at this moment, so home.soloModePanel has to be set before Build is called.
  coop->chooseModePanel->soloModePanel = home.soloModePanel;
  coop->matchPannel = WaitingPanel(popups);
  coop->coopMessPopup = MessPopup(popups);
  home.coopPanelManager = coop;
  CoopPopupAds* info = InfoPopup(popups);
  home.coopPopupAds = info;
  // The callbacks outlive this function, so they hold a Ref and test it on each call; with an
  // empty Ref they do nothing.
  Ref<CoopPopupAds> infoRef = info;
  home.screens.openCoopPopup = [infoRef] {
    if (infoRef) infoRef->OnOpen();
  };
  // The holder is what EntryButton switched off, so the callback must activate the button's
  // parent; activating the button itself would leave it invisible.
  Ref<GameObject> entry = &EntryButton(root, *coop)->transform().parent()->gameObject();
  home.screens.showCoopButton = [entry] {
    if (entry) entry->SetActive(true);
  };
  // The open panel covers every home button, the ones built after the containers too.
  coop->transform().SetSiblingIndex(static_cast<int>(root->transform().children().size()) - 1);
}

}  // namespace wr::CoopScreensLayout
