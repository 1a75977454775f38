"""The opponents, in the order of the table of monsters: for each map three who roam it, and then their chief."""

from rig import *

GREY_HAIR, FUR, FROST = "#ece9e2", "#8d8f98", "#bfe6f5"

# On the back, about the hip.
SACK = group(blob([(-30, -84), (-84, -104), (-116, -56), (-92, -8), (-36, -20)], STRAW).marked(box(-82, -48, 24, 22, WOOD, ink=2)), leaf(-40, -84, 34, 18, STRAW, -20))
BOW = group(stick("M-96-150Q-20-120-52-60T-20 30", BARK, 7), line("M-96-150L-20 30", CREAM, 2),
            group((line(f"M{x} -30v-36", INK, 2) + leaf(x, -56, 28, 11, RED) for x in (-8, 0, 8)), box(0, 0, 28, 76, WOOD, 6)).at(-64, -56, 1, -34))
BUNDLE = group(circle(-62, -52, 36, INDIGO).marked(scatter(circle(0, 0, 4, CREAM, flat=True), 7, -92, -80, 60, 56)), ingot().at(-72, -92, 0.5, -20))
OAR = group(stick("M0 60V-100", WOOD, 8), sym("M0-184q24 0 22 40L8-92H0", STRAW))
COILS = group(stick("M-20-10C-110 0-60-80-92-112S-110-190-78-196", LEAF, 20), line("M-44-12l2 14M-72-56l-16 2M-84-104l-12 10M-100-150h-14", PINE, 5),
              line("M-50-194l16 2 6-6m-6 6l6 7", RED, 3), ellipse(-70, -198, 25, 16, LEAF), circle(-64, -203, 4, INK, flat=True))
TRIDENT = group(stick("M0 70V-120", NAVY, 7), stick("M-24-168q-4 44 24 44t24-44M0-124v-56", GOLD, 8))
ROUND_SHIELD = circle(-52, -52, 50, BRONZE).marked(ring(-52, -52, 36, WINE, 8)) + circle(-52, -52, 12, GOLD)
CRESCENT = group(path("M-6-18C26-50 22-104-30-140C40-124 54-56 10-18z", STEEL), box(0, 4, 10, 40, WINE, 3), box(2, -18, 34, 9, GOLD, 4))
WAR_FLAGS = group(stick("M0 0v-176", BARK, 4, 2), poly([(0, -176), (-52, -146), (0, -120)], RED).marked(circle(-16, -148, 8, GOLD, flat=True))).around(3, 50).at(-30, -40, 1, -30)
BIG_GOURD = gourd(ORANGE).at(-66, -62, 1.7, -22)
ICE_STAFF = group(stick("M0 70V-100q-16-16 0-30", "#7d8fa8", 7), glow(0, -150, 46, ICE), sym("M0-186l17 34L0-122", FROST))
KEY = group(stick("M0 0h-46", IRON, 12), ring(-66, -20, 17, GOLD, 10, ink=3), ring(-66, 20, 17, GOLD, 10, ink=3)).at(-40, -52)
SCYTHE = group(stick("M0 70V-150", COAL, 7), path("M-8-156Q64-184 96-112Q54-146-8-132z", "#c7b6e6"), circle(0, -146, 9, PURPLE))
SWORD_RACK = sword(STEEL, NAVY).at(0, -112, 1.25, 180).around(4, 78).at(-24, -44, 1, -46)
DARK_WHEEL = group(glow(0, 0, 130, PURPLE, 0.8), leaf(0, -84, 48, 20, PURPLE).around(12), ring(0, 0, 88, COAL, 10, ink=2)).at(-10, -124)

# On the body, about the hip.
RAIN_CAPE = path("M-26-84H28L66-24l-16-4 2 16-18-10-4 16-14-14-10 14-10-14-14 14-6-16-18 10 2-16-18 4z", "#b08f4e").marked(line("M0 30v60", BARK, 2).around(9, 100).at(0, -110))
BEADS = group(circle(*polar(36, angle), 9, BARK) for angle in range(90, 271, 26)).at(6, -68)


def mantle(colour):
    return puffs(colour, (-44, -66, 20), (-20, -62, 18), (6, -58, 16), (30, -62, 18), (50, -68, 17))


# On the head, about the neck.
PLASTER = box(30, -78, 20, 20, COAL, 3, ink=2).turn(20, 30, -78) + line("M28-16l34-12", LEAF, 3) + leaf(60, -27, 18, 9, LEAF, 60)
EARS = leaf(-30, -108, 44, 30, ORANGE, -18) + leaf(26, -112, 44, 30, ORANGE, 14)
PLUMES = group(stick(d, colour, 6, 2) for d, colour in (("M-4-110C-20-190-90-210-130-170", GOLD), ("M4-110C10-200-50-230-92-212", RED)))
MELON_CAP = path("M-52-76C-48-130 46-134 52-80Q0-96-52-76z", COAL) + circle(0, -122, 9, RED) + box(26, -92, 15, 15, JADE, 4) + box(26, -13, 8, 9, GOLD, 2, ink=1.5)
ANTLERS = stick("M26-98q10-30 30-52m-20 28l24-2m-20-6l-6-22", GOLD, 8).both(-2)
TURBAN = group(ellipse(-2, -100, 68, 38, CREAM).marked(line("M-66-90Q-10-96 40-134M-40-68Q20-86 62-116", SAND, 4)), leaf(24, -108, 60, 18, TEAL, 12), gem(RED).at(24, -100, 0.26))
WOLF_HEAD = group(leaf(-34, -112, 54, 34, FUR, -20), leaf(6, -120, 52, 32, FUR, 4), path("M-62-20C-84-120-10-146 40-118L92-100q4 22-22 26L-34-66-40-14z", FUR),
                  poly([(40, -76), (47, -58), (54, -76)], WHITE).row(2, 16, -1), circle(90, -99, 8, COAL), path("M22-108l22 6-16 6z", GOLD, ink=2))
RIVETS = line("M-56-62H56", dark(BRONZE, 0.4), 3) + circle(-36, -72, 3.5, GOLD, ink=1.5).row(5, 19) + box(0, -106, 30, 18, IRON, 5)
LONG_BROWS = path("M12-60Q-24-72-34-22Q-14-52 12-52z", WHITE, ink=2).both(19)
BLANK_MASK = ellipse(16, -44, 42, 46, WHITE).marked(leaf(18, -62, 24, 12, RED, flat=True), line("M-14-34q2 16 10 24M52-34q-2 16-8 24", RED, 4))

# tag: (costume, attack where its weapon does not decide, the colour of its blows)
ENEMIES = dict(
    footpad=(Costume("#a39272", BARK, BARK, build="small", hair="short", hat="scarf", hat_colour=IRON, eyes="narrow", beard="stubble", weapon="dagger", on_back=SACK), None, GOLD),
    brigand=(Costume(PLUM, GOLD, COAL, skin=TAN, hat="straw", beard="full", eyes="fierce", weapon="sabre"), None, GOLD),
    poacher=(Costume(MOSS, BARK, BARK, skin=TAN, build="slim", hat="fur", hat_colour=ORANGE, beard="goatee", eyes="narrow", vest=ORANGE, weapon="spear",
                     on_back=BOW, on_head=EARS), None, LEAF),
    bandit_chief=(Costume(WINE, GOLD, COAL, skin=TAN, build="burly", hair="wild", hat="band", hat_colour=RED, beard="full", eyes="fierce", mark="patch", sleeves="bare",
                          cape=COAL, weapon="axe", on_chest=mantle(WOOD), on_head=PLUMES), None, SCARLET),
    ruffian=(Costume(LEAF, SAND, BARK, build="slim", hair="braid", eyes="narrow", vest=MOSS, sleeves="bare", on_head=PLASTER), "kick", GOLD),
    bouncer=(Costume(TAN, RED, COAL, skin=TAN, build="giant", hair="bald", beard="moustache", eyes="fierce", mark="scar", vest=COAL, sleeves="bare"), "punch", ORANGE),
    burglar=(Costume("#3b3d55", RED, COAL, build="small", hair="short", hat="scarf", hat_colour="#3b3d55", beard="mask", weapon="claws", on_back=BUNDLE), "whirl", PURPLE),
    squire=(Costume(GOLD, RED, WINE, build="stout", hair="braid", beard="moustache", eyes="narrow", vest=WINE, gown=True, sleeves="wide", weapon="fan",
                    on_head=MELON_CAP, on_chest=coin().at(8, -42, 0.4)), None, GOLD),
    pirate=(Costume(TAN, BLUE, NAVY, skin=TAN, hair="short", hat="scarf", hat_colour=RED, beard="stubble", eyes="fierce", vest=TEAL, sleeves="bare", weapon=OAR), "staff", ICE),
    straw_cape=(Costume(IRON, COAL, COAL, hair="loose", hat="straw", hat_colour="#8c7a4e", beard="stubble", eyes="narrow", cape="#b08f4e", weapon="sabre",
                        on_chest=RAIN_CAPE), None, STEEL),
    snake_lady=(Costume(PINE, PURPLE, PLUM, build="slim", hair="coiled", eyes="lady", gown=True, sleeves="wide", weapon="flute", on_back=COILS), "throw", LEAF),
    river_king=(Costume(TEAL, GOLD, NAVY, build="burly", hair="wild", hair_colour=RED, beard="long", eyes="fierce", armour=BLUE, cape=NAVY, weapon=TRIDENT,
                        on_head=ANTLERS), "spear", ICE),
    raider=(Costume(SAND, WINE, BARK, skin=TAN, build="slim", hair="short", hat="hood", hat_colour=AMBER, beard="mask", beard_colour=WINE, eyes="fierce", cape=AMBER,
                    weapon="dagger"), None, ORANGE),
    scimitar=(Costume(CREAM, TEAL, WINE, GOLD, skin=TAN, hair="short", beard="moustache", vest=TEAL, sleeves="bare", weapon=CRESCENT, on_head=TURBAN,
                      on_back=ROUND_SHIELD), "sabre", GOLD),
    renegade=(Costume(WINE, RED, COAL, build="burly", hat="helmet", hat_colour=IRON, beard="goatee", eyes="fierce", armour=IRON, weapon="glaive", on_back=WAR_FLAGS), None, SCARLET),
    wolf_lord=(Costume(BARK, GOLD, COAL, skin=TAN, build="burly", hair="short", beard="stubble", eyes="fierce", mark="scar", sleeves="bare", cape=FUR, weapon="claws",
                       on_head=WOLF_HEAD, on_chest=mantle(FUR)), None, SCARLET),
    highlander=(Costume(WOOD, BARK, BARK, build="giant", hair="short", hair_colour="#a8502c", hat="horns", hat_colour=IRON, beard="full", eyes="fierce", sleeves="bare",
                        weapon="club", on_chest=mantle(CREAM)), None, ICE),
    assassin=(Costume(WHITE, BLUE, STEEL, build="slim", hair="loose", hat="veiled", hat_colour=STEEL, beard="mask", beard_colour=FROST, cape=FROST, weapon="sword"), None, ICE),
    mad_monk=(Costume(ORANGE, WINE, BARK, skin=TAN, build="stout", hair="wild", hat="circlet", hat_colour=GOLD, beard="stubble", eyes="kind", sleeves="wide", weapon="staff",
                      on_chest=BEADS, on_back=BIG_GOURD), None, ORANGE),
    frost_granny=(Costume(FROST, INDIGO, NAVY, build="small", hair="coiled", hair_colour=GREY_HAIR, eyes="narrow", vest=BLUE, gown=True, sleeves="wide", cape=INDIGO,
                          weapon=ICE_STAFF, on_chest=mantle(WHITE), on_back=sym("M0-190l16 50L0-40", FROST).around(5, 100).at(-22, -20, 0.95, -34)), "palm", ICE),
    bronze_man=(Costume(BRONZE, IRON, BRONZE, IRON, skin="#d09a4e", build="giant", hair="bald", hair_colour=BARK, eyes="fierce", armour=AMBER, sleeves="bare",
                        on_head=RIVETS, on_back=KEY), "punch", GOLD),
    warden=(Costume(COAL, PURPLE, COAL, skin="#d9d2e0", hair="loose", hat="tall", hat_colour=COAL, beard="goatee", eyes="fierce", gown=True, sleeves="wide", cape=PLUM,
                    weapon=SCYTHE), "sabre", PURPLE),
    old_swordsman=(Costume(STEEL, NAVY, NAVY, build="slim", hair="swept", hair_colour=GREY_HAIR, beard="long", eyes="narrow", gown=True, sleeves="wide", weapon="sword",
                           on_head=LONG_BROWS, on_back=SWORD_RACK), None, WHITE),
    faceless_lord=(Costume(COAL, GOLD, WINE, hair="loose", hair_colour=GREY_HAIR, hat="emperor", hat_colour=WINE, eyes="narrow", vest=WINE, gown=True, sleeves="wide",
                           cape=WINE, on_head=BLANK_MASK, on_back=DARK_WHEEL), "force", PURPLE),
)

FIGURES = {name: fighter(number, *enemy) for number, (name, enemy) in enumerate(ENEMIES.items(), 201)}
