/*
 * Supplies the pool of display names that other code reads through BotNameList::Get().
 * BuildBotNames returns the pool as a plain ordered list, and the registration at the end ties it
 * to BotNameList. The default database walks the list in order while it fills the starting league,
 * so the position of a name decides which rows carry it, and the length of the list decides when
 * names begin to repeat. Nothing here keeps state or draws a name at random.
 */
#include <string>
#include <vector>

#include "data/Catalogues.h"

namespace wr {
namespace {
// The handles of the league's computer rivals and of the offline bots.
std::vector<std::string> BuildBotNames() {
  // The list holds 233 names. StartingLeague gives row i the name at i % size, so its 249 rival
  // rows run through the whole list once and then wrap: row 232 is "Relish Rob", row 233 is "Capn
  // Obvius" again, and the last rival row, 248, takes index 15, "FallGuyFred". A list of 249 names
  // or more would fill those rows without wrapping. Inserting a name in the middle moves the later
  // ones down a row, while appending leaves rows 0 to 232 as they are.
  return {
      "Capn Obvius",      "MoustachedWar",   "OxfordComma",       "Boltex",           "GoodPlayer223",
      "1v1 Me",           "8BitPoultry",     "Maverick",          "Stonefire",        "WobbleKing",
      "JellyBeanJoe",     "NoScopeNana",     "SirTripsALot",      "BananaPeelPro",    "CrownChaser",
      "FallGuyFred",      "PuddingPirate",   "ToastyTaco",        "MrBounceBack",     "LagSwitchLarry",
      "CaptainClumsy",    "DizzyDonut",      "NachoAverageGamer", "PixelPickle",      "TurboTurnip",
      "SneakySausage",    "WaffleWarrior",   "GigaGoose",         "RagdollRandy",     "MarshmallowMax",
      "SlipperySlope",    "ChonkyChampion",  "QuackAttack",       "Sir Wobblesworth", "LlamaDrama",
      "SpicyMeatball",    "Yeet Machine",    "BeanThereDoneThat", "ChickenNuggetz",   "ProcrastinatorX",
      "BubbleTrouble",    "WiggleRoom",      "KnightOwl77",       "GrandmaGG",        "CasualCactus",
      "FluffyFury",       "TacoTuesday",     "PotatoAim",         "CheesyStrats",     "HamsterWheel",
      "Unfair Advantage", "CouchCommander",  "SaltyPretzel",      "BouncyCastle",     "NinjaNoodle",
      "ZoomZoom99",       "SnackAttack",     "DoubleJumpDan",     "PancakeParade",    "Mr Fumbles",
      "Lil Tornado",      "CookieCrumbz",    "SquishySquid",      "TheRealNoob",      "HotSauceHero",
      "PlotTwist",        "RubberDuckie",    "NotABot",           "DefinitelyHuman",  "GlitchGremlin",
      "FrostyFlakes",     "SirPeckALot",     "MoonWalker42",      "CoffeeBeanie",     "BlobFish Bob",
      "MightyMuffin",     "JumpyJellyfish",  "ToeStubber",        "SockMonkey",       "LuckyLemon",
      "WonkyWizard",      "GummyGladiator",  "RoboRaccoon",       "Couch Potato",     "PunchyPenguin",
      "Kernel Panic",     "DropTableUsers",  "Sudo Sandwich",     "BitFlip",          "StackOverflower",
      "TacticalTurtle",   "CrispyCroissant", "CaptainCupcake",    "BeeKind",          "Honk If Lost",
      "GoldenGoose",      "DinoNuggets",     "ScrambledLegs",     "PogChampion",      "EZ Clap",
      "GG No Re",         "TryHardTina",     "SweatyPalms",       "Button Masher",    "QuickScopeQueen",
      "FlossBoss",        "Shrimp Tempura",  "MeatballMayhem",    "PineapplePizza",   "SaucyBoss",
      "OopsAllBerries",   "Wobbly Wendy",    "BigChungus",        "SmolBean",         "Absolute Unit",
      "MegaMoth",         "PeanutButterJam", "JellyRoll",         "Sprinkles",        "CosmicCrab",
      "AstroAnchovy",     "PlanetPudding",   "Space Cadet",       "Cloud Surfer",     "RainbowRacer",
      "PuddleJumper",     "Sunny Side Up",   "ThunderThighs",     "LightningLarry",   "StormyWeather",
      "Hail Mary",        "BlizzardBuddy",   "IceCubeIvan",       "Magma Mike",       "VolcanoVince",
      "Quicksand Quinn",  "DesertDuck",      "JungleJim",         "Bamboo Bandit",    "Koala Tea",
      "PandaExpressway",  "Otterly Amazing", "Sealed Deal",       "Walrus Wally",     "Narwhal Ned",
      "KrakenKid",        "Sharknado",       "Lobster Larry",     "ClamJam",          "TunaTown",
      "SalmonSlam",       "Fishy Business",  "TadpoleTom",        "Froggy Fresh",     "Toadally Rad",
      "Lizard Wizard",    "Gecko Gus",       "Iguana Win",        "ChameleonCharlie", "Snek",
      "Noodle Arms",      "SpaghettiLegs",   "Meatloaf Mel",      "Gravy Train",      "ButterFingers",
      "Buttered Toast",   "Jam Session",     "Muffin Top",        "BagelBoss",        "Donut Disturb",
      "Pretzel Logic",    "Popcorn Pete",    "Corn Dog Carl",     "Hotdog Harry",     "Burger Barry",
      "FryGuy",           "Milkshake Molly", "Smoothie Sam",      "Latte Larry",      "Espresso Express",
      "TeaRex",           "Boba Fettuccine", "Ramen Ranger",      "Sushi Samurai",    "Dumpling Dash",
      "WontonWonder",     "Kimchi Kid",      "Curry Flurry",      "Nacho Libre",      "Quesadilla Queen",
      "Burrito Bandit",   "Guac Star",       "Salsa Dancer",      "Churro Champ",     "Flan Fan",
      "Tiramisu You",     "Gelato Gamer",    "Pudding Pop",       "Cupcake Cannon",   "Pie Pilot",
      "Tart Attack",      "Scone Cold",      "Crumpet Crusher",   "Biscuit Bully",    "Cracker Jack",
      "Cheddar Chad",     "Brie Mine",       "Gouda Golly",       "Mozzarella Mo",    "Feta Fighter",
      "Parmesan Pal",     "Swiss Miss",      "Blue Cheese Bo",    "Radish Rascal",    "Carrot Top",
      "Broccoli Boss",    "Kale Yeah",       "Lettuce Win",       "Turnip The Beat",  "Peas Out",
      "Beetroot Boogie",  "Spud Stud",       "Yam Jam",           "Onion Knight",     "Garlic Gus",
      "Chili Willy",      "Jalapeno Popper", "Ghost Pepper",      "Sriracha Sniper",  "Wasabi Warrior",
      "Mustard Max",      "Ketchup Kate",    "Relish Rob",
  };
}
}  // namespace
// BuildBotNames has internal linkage, so code elsewhere gets the names through BotNameList rather
// than by calling it. StartingLeague reads that type while the default database is being built, so
// the names have to be obtainable by then. An empty list is allowed for there: the rows get an
// empty name, and the modulo by the list's size is not reached.
WR_REGISTER_AUTHORED(BotNameList, BuildBotNames);
}  // namespace wr
