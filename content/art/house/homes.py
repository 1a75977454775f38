from lib import *
for n in range(1, 8):
    picture(f"scene_{n}", (750, 1700), sky(DAY, 900), mountains(700), paving(830, 1700), hall().at(375, 840))
    icon(f"house_{n}_1", hall())
    icon(f"house_{n}_0", hall())
for n in [1001,1002,1003,1004,1006,1007,1008,1009] + [h * 100 + i for h in range(11, 17) for i in range(1, 13)]:
    icon(f"still_{n}", furniture(n, censer()).still(), size=64)
