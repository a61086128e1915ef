-- Topics 6 to 11: modules, questions and answers. Counts are derived by 90-counts.sql.

-- Topic 6
INSERT INTO modules (id, topicId, name, sequenceNumber) VALUES
 (61, 6, 'Blind spots and mirrors', 1),
 (62, 6, 'Turning and junctions', 2),
 (63, 6, 'Reversing safely', 3);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (6001, 61, 'Where is a cyclist most likely to be hidden from the driver of a right-hand-drive lorry?', '', 'From a right-hand-drive cab the hardest area to see is low down beside the nearside front corner. A cyclist or pedestrian there can be below the windscreen and the passenger window, which is why close-proximity and front mirrors are fitted.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (60011, 6001, 'Beside the driver''s door at window height', '', 0),
 (60012, 6001, 'Several car lengths behind the trailer in the same lane', '', 0),
 (60013, 6001, 'Close to the nearside front corner of the cab', '', 1),
 (60014, 6001, 'Directly in front of the offside headlamp, far ahead', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (6002, 61, 'Which mirror shows the area directly in front of the cab that you cannot see through the windscreen?', '', 'The class VI front mirror is mounted above the windscreen and looks down at the ground immediately in front of the cab. Someone standing or cycling there can be completely hidden from the driver''s seat.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (60021, 6002, 'The class IV wide-angle mirror', '', 0),
 (60022, 6002, 'The class V close-proximity mirror', '', 0),
 (60023, 6002, 'The interior mirror', '', 0),
 (60024, 6002, 'The class VI front mirror', '', 1),
 (60025, 6002, 'The class II main mirror', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (6003, 61, 'What is the class V close-proximity mirror on the nearside of a lorry for?', '', 'The class V mirror looks down the nearside of the cab to the kerb and the front wheel. It is the mirror that shows a cyclist or pedestrian right beside the passenger door.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (60031, 6003, 'Showing the ground alongside the passenger door and front wheel', '', 1),
 (60032, 6003, 'Showing the road far behind the trailer', '', 0),
 (60033, 6003, 'Checking the load on the trailer bed', '', 0),
 (60034, 6003, 'Seeing traffic approaching from the right at junctions', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (6004, 61, 'You are about to move to the right-hand lane of a dual carriageway. Why should you check your offside wide-angle (class IV) mirror as well as the main mirror?', '', 'The main mirror gives a long view behind but misses much of the area beside the cab. A car alongside your cab may show only in the wide-angle mirror.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (60041, 6004, 'It is a legal requirement to use it before every signal', '', 0),
 (60042, 6004, 'A car beside your cab may not show in the main mirror', '', 1),
 (60043, 6004, 'The main mirror shows objects closer than they are', '', 0),
 (60044, 6004, 'The wide-angle mirror is the only one that works at night', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (6005, 61, 'Mark two answers: Why should you check that your mirrors are correctly adjusted before you drive off?', '', 'Mirrors set for another driver, or knocked out of line by a wash brush or a branch, can leave large areas around a lorry unseen. Adjust them from your normal driving position before you move.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (60051, 6005, 'Mirrors only need adjusting once a year at the annual test', '', 0),
 (60052, 6005, 'Adjusting mirrors while you drive saves time at the start of a shift', '', 0),
 (60053, 6005, 'Another driver may have set them for a different seating position', '', 1),
 (60054, 6005, 'A mirror knocked out of line can hide a large area beside the vehicle', '', 1);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (6006, 61, 'Your mirrors are covered in road dirt and spray. What should you do?', '', 'Dirty mirrors can hide a car, cyclist or pedestrian completely. Stop somewhere safe and clean them; heated mirrors help in mist and frost but do not remove dirt.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (60061, 6006, 'Carry on and rely on looking through the side windows', '', 0),
 (60062, 6006, 'Switch on your hazard warning lights and drive more slowly', '', 0),
 (60063, 6006, 'Use only the class VI mirror until the rain stops', '', 0),
 (60064, 6006, 'Stop somewhere safe and clean them', '', 1);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (6007, 61, 'A car is driving very close behind your trailer. Why is this dangerous for the car driver?', '', 'If you cannot see the car driver''s face or vehicle in your mirrors, you do not know they are there. A car close behind also cannot see the road ahead past your lorry.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (60071, 6007, 'You may not be able to see the car in any of your mirrors', '', 1),
 (60072, 6007, 'Your reversing lights will dazzle the car driver', '', 0),
 (60073, 6007, 'Your speed limiter stops you from slowing down for it', '', 0),
 (60074, 6007, 'The car will be pulled along by your slipstream', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (6008, 61, 'When you look out at a roundabout or junction, why should you move your head forward and back?', '', 'The windscreen pillars and mirror housings of a cab are wide enough to hide a cyclist, motorcyclist or pedestrian. Moving your head lets you see round them.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (60081, 6008, 'It lets the other drivers know you have seen them', '', 0),
 (60082, 6008, 'The cab pillars and mirrors can hide a cyclist or pedestrian', '', 1),
 (60083, 6008, 'It helps you judge the height of overhead signs and bridges', '', 0),
 (60084, 6008, 'It keeps you alert on a long journey', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (6009, 61, 'Your rigid lorry has a nearside camera and a sensor that sounds when something is beside the cab. How should you use them?', '', 'Cameras and sensors are aids that help you find people in your blind spots. They do not replace careful, repeated use of all your mirrors.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (60091, 6009, 'Only when reversing into a loading bay', '', 0),
 (60092, 6009, 'Only at night, when the mirrors are hard to use', '', 0),
 (60093, 6009, 'As an aid, together with careful checks of all your mirrors', '', 1),
 (60094, 6009, 'Instead of the nearside mirrors, which can then be folded in', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (6010, 61, 'To drive a lorry over 12 tonnes in Greater London, a safety permit is needed under the Direct Vision Standard. What does the standard assess?', '', 'The Direct Vision Standard rates how much a driver can see of the area around the cab directly through the windows. Lorries with poor direct vision must be fitted with extra safety equipment to get a permit.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (60101, 6010, 'How clean the lorry''s exhaust emissions are', '', 0),
 (60102, 6010, 'How loud the lorry''s engine and brakes are', '', 0),
 (60103, 6010, 'How many hours the driver has driven that day', '', 0),
 (60104, 6010, 'How much the driver can see directly from the cab', '', 1);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (6011, 62, 'You are waiting at traffic lights to turn left. What should you do just before you move off?', '', 'A cyclist can ride up the nearside while you wait. Check your nearside and close-proximity mirrors again immediately before you move off, not just when you first stopped.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (60111, 6011, 'Check your nearside and close-proximity mirrors again', '', 1),
 (60112, 6011, 'Sound the horn to warn anyone who may be on the nearside', '', 0),
 (60113, 6011, 'Move off quickly to get ahead of any cyclists', '', 0),
 (60114, 6011, 'Rely on cyclists to have seen your left indicator', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (6012, 62, 'When a long vehicle turns left, the rear wheels run on a tighter line than the front wheels. What is this called?', '', 'This is cut-in. The rear wheels of a rigid lorry, and even more the trailer wheels of an articulated lorry, cut across the inside of the turn and can strike the kerb, street furniture or a cyclist.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (60121, 6012, 'Understeer', '', 0),
 (60122, 6012, 'Cut-in', '', 1),
 (60123, 6012, 'Tail swing', '', 0),
 (60124, 6012, 'Jack-knifing', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (6013, 62, 'What is tail swing on a lorry with a long rear overhang?', '', 'When the body extends well behind the rear axle, the back of the body swings outwards, the opposite way to the turn. When turning left the rear swings out to the right, into the next lane; when pulling out to the right from a kerb it can sweep over the footway.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (60131, 6013, 'The rear wheels following a tighter line than the front wheels', '', 0),
 (60132, 6013, 'The load moving backwards when you brake', '', 0),
 (60133, 6013, 'The rear of the body swinging out the opposite way to the turn', '', 1),
 (60134, 6013, 'The trailer sliding sideways on a slippery road', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (6014, 62, 'Why might you need to position to the right before turning left into a narrow road?', '', 'Because of cut-in, a lorry that turns from close to the kerb will run its rear wheels over the kerb. Starting the turn from further out gives room, but check carefully that no cyclist has moved into the gap on your nearside.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (60141, 6014, 'So that following drivers can overtake you on the left', '', 0),
 (60142, 6014, 'So that you can see traffic in the road you are leaving', '', 0),
 (60143, 6014, 'So that your left indicator can be seen by pedestrians', '', 0),
 (60144, 6014, 'So that the rear wheels do not cut across the kerb', '', 1);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (6015, 62, 'Mark two answers: You have to take up part of the next lane to make a tight left turn. What should you do?', '', 'Straddling lanes leaves a gap that cyclists and motorcyclists may fill. Signal early and keep checking the nearside mirrors before and during the turn.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (60151, 6015, 'Signal early so others understand what you intend to do', '', 1),
 (60152, 6015, 'Keep checking for cyclists and motorcyclists on your nearside during the turn', '', 1),
 (60153, 6015, 'Turn as quickly as possible to clear the junction', '', 0),
 (60154, 6015, 'Keep tight to the kerb and let the trailer wheels mount the footway', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (6016, 62, 'You are turning left into a side road and pedestrians are crossing it. What should you do?', '', 'Pedestrians crossing or waiting to cross a road you are turning into have priority. Wait for them to cross, remembering that your cab and trailer take longer to clear the crossing point than a car.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (60161, 6016, 'Edge forward so they know you want to turn', '', 0),
 (60162, 6016, 'Give way to them', '', 1),
 (60163, 6016, 'Sound your horn so they hurry across', '', 0),
 (60164, 6016, 'Carry on, as you have right of way', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (6017, 62, 'You are turning left into a junction. A cyclist is coming up on your nearside and is going straight ahead. What should you do?', '', 'You should not turn across the path of a cyclist who is going straight ahead. Hold back until the cyclist has passed the junction, then turn.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (60171, 6017, 'Sound the horn and turn', '', 0),
 (60172, 6017, 'Speed up so that you complete the turn before the cyclist arrives', '', 0),
 (60173, 6017, 'Wait until the cyclist has passed before you turn', '', 1),
 (60174, 6017, 'Turn in front of the cyclist, as you were signalling first', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (6018, 62, 'When may a long vehicle drive over the painted centre of a mini-roundabout?', '', 'Large vehicles may drive over the painted centre of a mini-roundabout when they cannot go round it any other way. Take care, and watch for other road users who may be using the roundabout at the same time.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (60181, 6018, 'Whenever the roundabout is clear of other traffic', '', 0),
 (60182, 6018, 'Never, as the marking must always be avoided', '', 0),
 (60183, 6018, 'Only when it is turning right', '', 0),
 (60184, 6018, 'When it is too long to go round it in any other way', '', 1);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (6019, 62, 'You are emerging from a junction where parked vans block your view. What should you do?', '', 'Creep forward slowly until you can see clearly, ready to stop. The front of your cab will be in the main road before you can see past the vans, so go very slowly.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (60191, 6019, 'Edge forward slowly until you can see, ready to stop', '', 1),
 (60192, 6019, 'Pull out quickly so that you are not in the way for long', '', 0),
 (60193, 6019, 'Sound the horn and pull out', '', 0),
 (60194, 6019, 'Wait for another driver to wave you out', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (6020, 63, 'Who is the best person to help you reverse a lorry?', '', 'A trained reversing assistant (banksman) can see the areas behind the vehicle that you cannot. Agree the signals you will use before you start.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (60201, 6020, 'Anyone who is prepared to shout instructions', '', 0),
 (60202, 6020, 'A trained banksman who stays in view in your mirrors', '', 1),
 (60203, 6020, 'A passer-by who offers to stand directly behind the lorry', '', 0),
 (60204, 6020, 'A passenger sitting in the cab beside you', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (6021, 63, 'You are reversing with the help of a banksman and lose sight of them in your mirrors. What should you do?', '', 'If you cannot see your banksman, you do not know where they are or what they are signalling. Stop at once and do not move until you can see them again.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (60211, 6021, 'Sound the horn and continue', '', 0),
 (60212, 6021, 'Speed up to finish the manoeuvre quickly', '', 0),
 (60213, 6021, 'Stop at once until you can see them again', '', 1),
 (60214, 6021, 'Carry on slowly, as they will shout if there is a problem', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (6022, 63, 'Where should a banksman stand when guiding you backwards?', '', 'They should stand where they can see the area behind the vehicle and where you can see them in your mirrors, clear of the path of the vehicle.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (60221, 6022, 'Directly behind the lorry, in its path', '', 0),
 (60222, 6022, 'On the rear step of the trailer, holding on', '', 0),
 (60223, 6022, 'In the cab beside you, watching the reversing camera screen', '', 0),
 (60224, 6022, 'Where you can see them, clear of the path of the lorry', '', 1);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (6023, 63, 'Your lorry has a reversing alarm. What should you still do before and while reversing?', '', 'People may not hear an alarm, may not understand it or may assume it is not meant for them. The alarm warns others; it does not tell you the way is clear.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (60231, 6023, 'Check all round and keep watching in all your mirrors', '', 1),
 (60232, 6023, 'Nothing, as everyone nearby will hear the alarm and move', '', 0),
 (60233, 6023, 'Switch on the hazard warning lights instead of looking', '', 0),
 (60234, 6023, 'Reverse quickly so the alarm sounds for as short a time as possible', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (6024, 63, 'Mark two answers: You have no one to guide you and must reverse into a loading bay. What should you do?', '', 'Without help, get out and look at the area behind first, then reverse slowly, checking every mirror throughout. If in doubt, stop and get out and look again.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (60241, 6024, 'Rely on the reversing alarm to clear people from the bay', '', 0),
 (60242, 6024, 'Get out and check the area behind before you reverse', '', 1),
 (60243, 6024, 'Reverse slowly, checking all your mirrors throughout', '', 1),
 (60244, 6024, 'Reverse quickly to spend as little time as possible in the manoeuvre', '', 0);

-- Topic 7
INSERT INTO modules (id, topicId, name, sequenceNumber) VALUES
 (71, 7, 'Motorways', 1),
 (72, 7, 'Weather and road surfaces', 2),
 (73, 7, 'Tunnels, bridges and road works', 3);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (7001, 71, 'On a motorway with three or more lanes, which lane may a goods vehicle over 7.5 tonnes maximum authorised mass not normally use?', '', 'Goods vehicles over 7.5 tonnes, vehicles that must be fitted with a speed limiter and vehicles towing trailers must not use the right-hand lane of a motorway with three or more lanes. The exception is where signs direct traffic into it, for example because other lanes are closed at road works.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (70011, 7001, 'The middle lane', '', 0),
 (70012, 7001, 'Any lane while overtaking another lorry', '', 0),
 (70013, 7001, 'The right-hand lane', '', 1),
 (70014, 7001, 'The left-hand lane', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (7002, 71, 'On a two-lane motorway, when should you use the right-hand lane in your lorry?', '', 'On a two-lane motorway you may use the right-hand lane to overtake. Return to the left-hand lane as soon as it is safe, without cutting in on the vehicle you have passed.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (70021, 7002, 'Never, as lorries must keep to the left-hand lane', '', 0),
 (70022, 7002, 'Whenever traffic in the left-hand lane is slower than 56 mph', '', 0),
 (70023, 7002, 'Only when joining traffic is coming down a slip road', '', 0),
 (70024, 7002, 'To overtake, moving back to the left as soon as it is safe', '', 1);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (7003, 71, 'At what speed is the speed limiter of a lorry over 3.5 tonnes set?', '', 'Speed limiters on goods vehicles over 3.5 tonnes are set to a maximum of 90 km/h, about 56 mph. The limiter caps your speed, but you must still keep to any lower limit that applies.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (70031, 7003, '90 km/h (about 56 mph)', '', 1),
 (70032, 7003, '80 km/h (about 50 mph)', '', 0),
 (70033, 7003, '100 km/h (about 62 mph)', '', 0),
 (70034, 7003, '110 km/h (about 68 mph)', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (7004, 71, 'What is the national speed limit for a lorry over 7.5 tonnes on a motorway in Great Britain?', '', 'The limit for goods vehicles over 7.5 tonnes on a motorway is 60 mph, although the speed limiter means the lorry will not reach it. Lower limits shown on signs or gantries must be obeyed.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (70041, 7004, '70 mph', '', 0),
 (70042, 7004, '60 mph', '', 1),
 (70043, 7004, '50 mph', '', 0),
 (70044, 7004, '65 mph', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (7005, 71, 'You are overtaking another lorry on the motorway but are gaining on it only very slowly. What should you do?', '', 'An overtake that takes several miles holds up the traffic behind and leads to frustration and risky driving. If you cannot pass quickly, ease off and stay behind.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (70051, 7005, 'Flash your headlights so the other driver slows down', '', 0),
 (70052, 7005, 'Move into the right-hand lane of a three-lane motorway to pass', '', 0),
 (70053, 7005, 'Ease off and drop back behind it if you cannot pass quickly', '', 1),
 (70054, 7005, 'Carry on, as you have a right to complete the overtake', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (7006, 71, 'You are joining a motorway from a slip road. What should you do?', '', 'Traffic already on the motorway has priority. Use the slip road to match the speed of the traffic in the left-hand lane and merge into a safe gap; do not expect others to move over for you.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (70061, 7006, 'Expect drivers on the motorway to move over for you', '', 0),
 (70062, 7006, 'Drive onto the hard shoulder until a gap appears', '', 0),
 (70063, 7006, 'Stop at the end of the slip road until the lane is empty', '', 0),
 (70064, 7006, 'Give priority to motorway traffic and merge into a safe gap', '', 1);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (7007, 71, 'A red X is shown above your lane on a motorway gantry. What does it mean?', '', 'A red X means the lane is closed, often because of a stopped vehicle or people on the road ahead. You must move out of that lane safely and must not drive in it; cameras may enforce this.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (70071, 7007, 'The lane is closed and you must not drive in it', '', 1),
 (70072, 7007, 'The lane ahead has a lower speed limit', '', 0),
 (70073, 7007, 'Lorries may not use the lane but cars may', '', 0),
 (70074, 7007, 'The lane is open only to emergency vehicles and lorries', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (7008, 71, 'On a motorway without a permanent hard shoulder, your lorry develops a problem. Where should you try to stop?', '', 'Where there is no hard shoulder, leave at the next exit or stop in an emergency area, which has an orange surface and blue signs with an orange telephone symbol. If you cannot reach one, move as far left as you can, switch on your hazard warning lights and call 999.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (70081, 7008, 'In the right-hand lane so that you are close to the barrier', '', 0),
 (70082, 7008, 'At an emergency area, or leave at the next exit if you can', '', 1),
 (70083, 7008, 'In the left-hand lane at the first sign of trouble', '', 0),
 (70084, 7008, 'On the central reservation', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (7009, 71, 'What does a speed limit shown inside a red ring on an overhead gantry mean?', '', 'A speed limit in a red ring on a gantry or sign is mandatory. It is set to manage traffic or protect people ahead and must be obeyed even if you cannot see the reason.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (70091, 7009, 'It applies only when the road is wet or visibility is poor', '', 0),
 (70092, 7009, 'It is a minimum speed for that lane', '', 0),
 (70093, 7009, 'It is a mandatory limit that you must obey', '', 1),
 (70094, 7009, 'It is advice for cars only', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (7010, 72, 'Mark two answers: Strong crosswinds are forecast. Which of these vehicles are most likely to be affected?', '', 'High-sided vehicles with little or no load, such as empty box vans and curtain-siders, present a large side area with little weight to hold them. They can be blown off course or even overturned.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (70101, 7010, 'A high-sided box van with a light load', '', 1),
 (70102, 7010, 'A fully laden tipper lorry', '', 0),
 (70103, 7010, 'A low-loader carrying an excavator', '', 0),
 (70104, 7010, 'An empty curtain-sided lorry', '', 1);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (7011, 72, 'Where are you most likely to be affected by strong crosswinds?', '', 'Exposed places such as high bridges, viaducts, open moorland and gaps between buildings or hills let the wind hit your vehicle suddenly. Slow down and hold the steering firmly.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (70111, 7011, 'On a high bridge or viaduct', '', 1),
 (70112, 7011, 'In a cutting with high banks', '', 0),
 (70113, 7011, 'In a tunnel', '', 0),
 (70114, 7011, 'On a tree-lined country road', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (7012, 72, 'Severe gales are forecast along your route and you are driving an empty high-sided lorry. What should you do?', '', 'An empty high-sided lorry is at serious risk in severe gales. Plan a more sheltered route or delay the journey, and look out for road closures on exposed routes and bridges.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (70121, 7012, 'Open the curtains so the wind passes through', '', 0),
 (70122, 7012, 'Plan a sheltered route or delay the journey', '', 1),
 (70123, 7012, 'Drive faster to spend less time exposed', '', 0),
 (70124, 7012, 'Drive in the middle of the road to allow room to drift', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (7013, 72, 'In freezing weather, where is ice most likely to remain on the road?', '', 'Bridges lose heat from above and below, and shaded stretches get no sun to warm them. Ice can remain in these places after other roads have thawed.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (70131, 7013, 'On roads in town centres', '', 0),
 (70132, 7013, 'On roads with a speed limit of 30 mph', '', 0),
 (70133, 7013, 'On bridges and shaded stretches of road', '', 1),
 (70134, 7013, 'On roads that have been used by heavy traffic', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (7014, 72, 'You need to move off on a road covered in snow. How can you reduce the risk of the drive wheels spinning?', '', 'On snow, high revs in a low gear make the drive wheels spin and lose what little grip there is. Move off in the highest gear that will pull away smoothly, using gentle acceleration and releasing the clutch slowly.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (70141, 7014, 'Use first gear and high engine revs', '', 0),
 (70142, 7014, 'Let the clutch up quickly to get the lorry rolling', '', 0),
 (70143, 7014, 'Let some air out of the tyres on the drive axle', '', 0),
 (70144, 7014, 'Use the highest suitable gear and accelerate gently', '', 1);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (7015, 72, 'You are driving in fog and you cannot see more than 100 metres ahead. What lights should you use?', '', 'When visibility is seriously reduced, generally to less than 100 metres, use dipped headlights and your fog lights. Switch fog lights off when visibility improves, as they can dazzle and hide your brake lights.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (70151, 7015, 'Dipped headlights and fog lights', '', 1),
 (70152, 7015, 'Full beam headlights', '', 0),
 (70153, 7015, 'Sidelights only', '', 0),
 (70154, 7015, 'Hazard warning lights while moving', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (7016, 72, 'What is aquaplaning?', '', 'When water on the road is deeper than the tyre tread can clear, the tyres can ride up on a film of water and lose contact with the road. Steering and braking then have little or no effect.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (70161, 7016, 'The brakes becoming wet and weak after driving through a flood', '', 0),
 (70162, 7016, 'Tyres riding on a layer of water and losing grip on the road', '', 1),
 (70163, 7016, 'Water entering the air brake system', '', 0),
 (70164, 7016, 'Spray reducing your view of the road ahead', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (7017, 72, 'Your steering suddenly feels very light on a wet motorway. What should you do?', '', 'Light steering on standing water is a sign of aquaplaning. Ease off the accelerator and let the lorry slow down gently until the tyres grip again; do not brake hard or steer sharply.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (70171, 7017, 'Steer sharply towards the hard shoulder', '', 0),
 (70172, 7017, 'Change up a gear to keep moving', '', 0),
 (70173, 7017, 'Ease off the accelerator and let the lorry slow down', '', 1),
 (70174, 7017, 'Brake hard to stop as quickly as possible before it gets worse', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (7018, 72, 'What is the purpose of the spray-suppression equipment fitted to a lorry?', '', 'Spray-suppression flaps and guards reduce the spray thrown up by the wheels, so that drivers behind and beside you can still see in wet weather. They must be in place and in good condition.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (70181, 7018, 'To keep the brakes and wheels dry in heavy rain', '', 0),
 (70182, 7018, 'To stop stones damaging the fuel tank', '', 0),
 (70183, 7018, 'To improve the lorry''s fuel economy', '', 0),
 (70184, 7018, 'To reduce the spray thrown up by the wheels', '', 1);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (7019, 73, 'You are approaching a tunnel on a sunny day. What should you do?', '', 'Take off sunglasses and switch on dipped headlights before you enter a tunnel, so that you can see and be seen as your eyes adjust to the lower light.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (70191, 7019, 'Take off sunglasses and switch on dipped headlights', '', 1),
 (70192, 7019, 'Switch on your rear fog lights', '', 0),
 (70193, 7019, 'Sound your horn to warn others inside', '', 0),
 (70194, 7019, 'Speed up to match the speed of the traffic in the tunnel', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (7020, 73, 'You have to stop in queuing traffic in a tunnel. What gap should you leave to the vehicle in front?', '', 'Leave at least 5 metres when stopped in a tunnel. The gap gives room to get round a vehicle that breaks down and lets emergency services through.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (70201, 7020, 'At least 50 metres', '', 0),
 (70202, 7020, 'At least 5 metres', '', 1),
 (70203, 7020, 'At least 1 metre', '', 0),
 (70204, 7020, 'No gap, to fit more vehicles in the tunnel', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (7021, 73, 'At a level crossing the amber light comes on, followed by flashing red lights. What must you do?', '', 'The amber light then flashing red lights mean a train is coming. You must stop at the white line and wait; if the lights keep flashing after a train has passed, another train is coming.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (70211, 7021, 'Stop on the crossing and wait for the barriers to lift', '', 0),
 (70212, 7021, 'Sound your horn and cross carefully', '', 0),
 (70213, 7021, 'Stop at the white line and wait', '', 1),
 (70214, 7021, 'Drive on quickly before the barriers come down', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (7022, 73, 'At a user-operated level crossing with a telephone, what should you do when driving a lorry?', '', 'A large or slow vehicle takes a long time to cross. Phone the signal operator for permission before you cross, and phone again once you are clear of the crossing.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (70221, 7022, 'Cross as quickly as possible without phoning anyone', '', 0),
 (70222, 7022, 'Phone only if you can see or hear a train approaching', '', 0),
 (70223, 7022, 'Open both gates and sound your horn before crossing', '', 0),
 (70224, 7022, 'Phone the signal operator before you cross and again once clear', '', 1);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (7023, 73, 'You are approaching a level crossing. Traffic is queuing on the far side and there is not much room. What should you do?', '', 'A lorry needs a lot of room to clear the crossing completely. Wait before the crossing until there is space for the whole of your vehicle on the other side, so that you are never left stopped on the track.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (70231, 7023, 'Wait until there is room for all of your lorry on the far side', '', 1),
 (70232, 7023, 'Drive onto the crossing and wait there for the queue to move', '', 0),
 (70233, 7023, 'Cross if the front of your lorry will reach the far side', '', 0),
 (70234, 7023, 'Follow the car in front closely so that you cross together', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (7024, 73, 'You are driving a low loader. A sign warns of a humpback bridge ahead. What is the particular danger to your vehicle?', '', 'A low loader has little ground clearance between its axles. On a humpback bridge, or a steeply raised level crossing, the middle of the trailer can ground and leave the vehicle stuck. Check the route in advance and find another if you are in doubt.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (70241, 7024, 'The bridge may have a lower weight limit than other bridges', '', 0),
 (70242, 7024, 'The trailer could ground on the hump and become stuck', '', 1),
 (70243, 7024, 'Your load may become too high for the bridge parapet', '', 0),
 (70244, 7024, 'The hump will make your speed limiter cut in', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (7025, 73, 'Mark two answers: You are driving through a contraflow system at road works. What should you do?', '', 'In a contraflow the lanes are narrow and traffic runs close to you in the other direction, often with no hard shoulder. Choose your lane early, as lorries are often directed to a particular one, and keep a safe distance so that you have time to react.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (70251, 7025, 'Get into the lane you need in good time', '', 1),
 (70252, 7025, 'Change lanes often to keep up with the traffic', '', 0),
 (70253, 7025, 'Keep a safe distance from the vehicle in front', '', 1),
 (70254, 7025, 'Drive close to the cones to leave more room for oncoming traffic', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (7026, 73, 'Approaching road works, a sign tells lorries to use the left-hand lane. Why?', '', 'Lanes through road works are often narrower than usual and the right-hand lane may be too narrow for a wide vehicle. Move into the lane shown in good time.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (70261, 7026, 'Lorries must always use the left-hand lane at road works', '', 0),
 (70262, 7026, 'The right-hand lane is reserved for works vehicles', '', 0),
 (70263, 7026, 'It allows cars to overtake lorries more easily', '', 0),
 (70264, 7026, 'The other lanes may be too narrow for large vehicles', '', 1);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (7027, 73, 'A temporary mandatory speed limit is in place through road works but no workers can be seen. What should you do?', '', 'The limit applies whenever it is signed, whether or not workers are in view. There may be hidden hazards such as narrow lanes, uneven surfaces or people working behind barriers.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (70271, 7027, 'Keep to the speed limit', '', 1),
 (70272, 7027, 'Drive at the normal motorway limit', '', 0),
 (70273, 7027, 'Ignore it, as it applies only when workers are present', '', 0),
 (70274, 7027, 'Keep to it only in the right-hand lane', '', 0);

-- Topic 8
INSERT INTO modules (id, topicId, name, sequenceNumber) VALUES
 (81, 8, 'Breakdowns and warnings', 1),
 (82, 8, 'First aid at the scene', 2),
 (83, 8, 'Fires and tunnels', 3),
 (84, 8, 'After a collision', 4);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (8001, 81, 'When may you use hazard warning lights while your lorry is moving?', '', 'On a motorway or unrestricted dual carriageway you may switch them on briefly to warn drivers behind of a hazard or queue ahead. Switch them off as soon as the warning has been seen.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (80011, 8001, 'When you are driving slowly uphill with a heavy load', '', 0),
 (80012, 8001, 'To thank another driver who has let you pull out', '', 0),
 (80013, 8001, 'On a motorway or unrestricted dual carriageway, to warn of a hazard', '', 1),
 (80014, 8001, 'When you are parked on double yellow lines to load', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (8002, 81, 'Your lorry breaks down on a motorway. Where should you place a warning triangle?', '', 'Do not place a warning triangle on a motorway: walking along the hard shoulder or carriageway to set it out puts you in great danger. Use your hazard warning lights instead.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (80021, 8002, '45 metres behind the lorry on the hard shoulder', '', 0),
 (80022, 8002, '150 metres behind the lorry in the left-hand lane', '', 0),
 (80023, 8002, 'On the roof of the cab', '', 0),
 (80024, 8002, 'Do not use one on a motorway', '', 1);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (8003, 81, 'Your lorry breaks down on a two-way road. How far behind it should you place a warning triangle, if it is safe to do so?', '', 'Place the triangle at least 45 metres behind the vehicle on the same side of the road, or further on a bend or the brow of a hill, so drivers have time to react. Never put one out where it is dangerous to do so.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (80031, 8003, 'At least 45 metres', '', 1),
 (80032, 8003, 'At least 5 metres', '', 0),
 (80033, 8003, 'At least 15 metres', '', 0),
 (80034, 8003, 'At least 25 metres', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (8004, 81, 'You have stopped on the hard shoulder with a breakdown. What should you do?', '', 'Leave the cab by the nearside door, away from the traffic, and wait well behind the safety barrier, up the bank if possible. A vehicle on the hard shoulder can be hit by passing traffic.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (80041, 8004, 'Walk along the hard shoulder to find the fault', '', 0),
 (80042, 8004, 'Leave by the nearside door and wait well behind the safety barrier', '', 1),
 (80043, 8004, 'Stay in the cab with your seat belt undone until help arrives', '', 0),
 (80044, 8004, 'Stand in front of the lorry to guide traffic past', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (8005, 81, 'Your breakdown on the hard shoulder has been repaired. How should you rejoin the motorway?', '', 'Build up speed on the hard shoulder and watch for a safe gap in the left-hand lane. Be aware that vehicles may be stopped further along the hard shoulder.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (80051, 8005, 'Reverse back to the last slip road', '', 0),
 (80052, 8005, 'Wait for a gap and then cross to the middle lane', '', 0),
 (80053, 8005, 'Build up speed on the hard shoulder, then move out into a safe gap', '', 1),
 (80054, 8005, 'Pull straight out into the left-hand lane, with hazard lights on', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (8006, 81, 'Mark two answers: Your lorry breaks down in a live lane of a motorway and you cannot move it onto the verge. What should you do?', '', 'If you cannot get off the carriageway, switch on your hazard warning lights and call 999 at once so the lane can be closed. Leave the cab only if you can reach the verge safely; never stand in the road or place a triangle.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (80061, 8006, 'Call 999 straight away', '', 1),
 (80062, 8006, 'Place a warning triangle behind the lorry', '', 0),
 (80063, 8006, 'Try to repair the fault where you have stopped', '', 0),
 (80064, 8006, 'Switch on your hazard warning lights', '', 1);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (8007, 81, 'Your lorry stalls on a level crossing and will not restart. What should you do first?', '', 'Lives come first. Get everyone out of the vehicle and well clear of the crossing, then use the railway telephone, if there is one, to tell the signal operator.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (80071, 8007, 'Get everyone out and clear of the crossing', '', 1),
 (80072, 8007, 'Keep trying to start the engine', '', 0),
 (80073, 8007, 'Walk along the line towards any trains to warn the drivers', '', 0),
 (80074, 8007, 'Phone your operator for advice', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (8008, 82, 'You are first to arrive at a collision. What should you check first?', '', 'Danger comes first in DR ABC. Make sure you and others are not at risk from traffic, fire or spilt fuel; warn other traffic and switch off engines before you help casualties.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (80081, 8008, 'Whether anyone is bleeding', '', 0),
 (80082, 8008, 'That there is no further danger to you or others', '', 1),
 (80083, 8008, 'Whether the casualties are breathing', '', 0),
 (80084, 8008, 'The registration numbers of the vehicles involved', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (8009, 82, 'In first aid, what does the A in DR ABC stand for?', '', 'DR ABC stands for Danger, Response, Airway, Breathing, Compressions. Opening the airway, by tilting the head back gently and lifting the chin, comes before checking breathing.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (80091, 8009, 'Alert', '', 0),
 (80092, 8009, 'Assessment', '', 0),
 (80093, 8009, 'Airway', '', 1),
 (80094, 8009, 'Ambulance', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (8010, 82, 'An adult casualty is not breathing normally. How deep should you press when giving chest compressions?', '', 'Press down 5 to 6 centimetres on the centre of the chest at a rate of 100 to 120 compressions a minute. Call 999 and keep going until help arrives.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (80101, 8010, '1 to 2 centimetres', '', 0),
 (80102, 8010, '2 to 3 centimetres', '', 0),
 (80103, 8010, '8 to 10 centimetres', '', 0),
 (80104, 8010, '5 to 6 centimetres', '', 1);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (8011, 82, 'A casualty is bleeding heavily from a wound on the arm. What should you do?', '', 'Apply firm pressure to the wound, using a clean pad if you have one, to slow the bleeding. Do not press on any object that is stuck in the wound.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (80111, 8011, 'Apply firm pressure to the wound', '', 1),
 (80112, 8011, 'Give them a drink of water', '', 0),
 (80113, 8011, 'Wash the wound with cold water and leave it uncovered', '', 0),
 (80114, 8011, 'Ask them to walk about to keep warm', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (8012, 82, 'Mark two answers: A motorcyclist has been injured and is lying in the road. What should you do?', '', 'Call the emergency services and keep the casualty still and warm. Do not remove a motorcyclist''s helmet unless it is essential, for example to keep the airway open, as it may make a neck or spine injury worse.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (80121, 8012, 'Help them to stand up and walk off the road', '', 0),
 (80122, 8012, 'Call the emergency services', '', 1),
 (80123, 8012, 'Leave their helmet on unless removing it is essential', '', 1),
 (80124, 8012, 'Remove their helmet straight away', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (8013, 82, 'How should you treat a burn at the scene of a collision?', '', 'Cool the burn under clean, cool running water for 20 minutes, as current first-aid advice recommends; the Highway Code gives at least 10 minutes as the minimum. Do not remove anything that is stuck to the burn and do not burst blisters.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (80131, 8013, 'Peel off any clothing that has stuck to it', '', 0),
 (80132, 8013, 'Burst any blisters so that the burn can dry', '', 0),
 (80133, 8013, 'Cool it under clean, cool running water for 20 minutes', '', 1),
 (80134, 8013, 'Cover it with butter or a greasy cream', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (8014, 82, 'Why should you avoid moving casualties who are still in their vehicles?', '', 'Moving a casualty can make injuries to the neck or spine much worse. Leave them where they are unless they are in further danger, such as from fire.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (80141, 8014, 'Their insurance will not cover them if they are moved', '', 0),
 (80142, 8014, 'It is against the law to touch a casualty', '', 0),
 (80143, 8014, 'The police need to photograph them where they are', '', 0),
 (80144, 8014, 'Moving them could make their injuries worse', '', 1);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (8015, 83, 'A fire starts in the engine of your lorry while you are driving. What should you do?', '', 'Stop as quickly and safely as you can, switch off the engine, get out and get everyone well away from the vehicle, then call 999. Tackle the fire only if it is small and you can do so without risk.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (80151, 8015, 'Stop, switch off the engine, get everyone out and call 999', '', 1),
 (80152, 8015, 'Keep driving until you reach the nearest fire station', '', 0),
 (80153, 8015, 'Tilt the cab fully to reach the fire', '', 0),
 (80154, 8015, 'Stay in the cab with the doors shut until help arrives', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (8016, 83, 'What should you never use to put out a fire involving fuel or electrics?', '', 'Water can spread a burning fuel fire and conducts electricity. Use a suitable extinguisher, such as dry powder, on a vehicle fire.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (80161, 8016, 'A carbon dioxide (CO2) extinguisher', '', 0),
 (80162, 8016, 'Water', '', 1),
 (80163, 8016, 'A dry powder extinguisher', '', 0),
 (80164, 8016, 'A fire blanket', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (8017, 83, 'Your lorry breaks down in a tunnel. What should you do?', '', 'Switch on your hazard warning lights and switch off the engine. Leave the vehicle and go to an emergency point to call for help, so that the tunnel operator can protect you.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (80171, 8017, 'Walk out of the tunnel along the carriageway to get help', '', 0),
 (80172, 8017, 'Place a warning triangle behind the lorry and wait beside it', '', 0),
 (80173, 8017, 'Switch on hazards, switch off the engine and use an emergency point', '', 1),
 (80174, 8017, 'Stay in the cab with the engine running to keep warm', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (8018, 83, 'Mark two answers: Your lorry catches fire in a tunnel. What should you do?', '', 'If the lorry can still be driven, drive it out of the tunnel. If it cannot, pull over, switch off the engine, leave it at once and use the tunnel''s emergency points and exits.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (80181, 8018, 'If you cannot drive out, stop, leave the lorry and go to an emergency exit', '', 1),
 (80182, 8018, 'Reverse back to the tunnel entrance', '', 0),
 (80183, 8018, 'Stay in the cab with the windows closed', '', 0),
 (80184, 8018, 'Drive out of the tunnel if you can do so safely', '', 1);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (8019, 83, 'A lorry displaying orange hazard warning plates has been in a collision and is leaking. What should you do?', '', 'Keep well away, upwind if you can, and call the emergency services. Tell them the information on the orange plates so they know which substance is involved.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (80191, 8019, 'Keep well away and give the emergency services the plate details', '', 1),
 (80192, 8019, 'Try to stop the leak with a cloth or your hands', '', 0),
 (80193, 8019, 'Move any casualties into the cab of the leaking lorry', '', 0),
 (80194, 8019, 'Spread sand on the spill before calling the emergency services', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (8020, 84, 'You are involved in a collision in which someone is injured. You do not produce your insurance certificate at the scene. When must you report the collision to the police?', '', 'You must report it as soon as reasonably practicable and in any case within 24 hours. If you cannot produce your insurance certificate when you report it, you must produce it at a police station within 7 days.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (80201, 8020, 'Only if the other driver asks you to do so', '', 0),
 (80202, 8020, 'As soon as reasonably practicable, and within 24 hours', '', 1),
 (80203, 8020, 'Within 7 days', '', 0),
 (80204, 8020, 'Within 48 hours of the collision', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (8021, 84, 'Mark two answers: You have been involved in a collision that damaged another vehicle. Which details must you give to anyone with good reason to ask for them?', '', 'You must stop and give your own name and address, the name and address of the vehicle''s owner, and the vehicle''s registration number. If you cannot do so at the scene, report the collision to the police.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (80211, 8021, 'Your tachograph card number', '', 0),
 (80212, 8021, 'Your national insurance number', '', 0),
 (80213, 8021, 'Your name and address', '', 1),
 (80214, 8021, 'The registration number of the lorry', '', 1);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (8022, 84, 'You hit a parked car while delivering and cannot find its owner. What must you do?', '', 'If you cannot give your details to the owner, you must report the collision to the police as soon as reasonably practicable, and within 24 hours. Leaving a note does not replace this.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (80221, 8022, 'Leave a note and drive on', '', 0),
 (80222, 8022, 'Report it to your operator at the end of the week', '', 0),
 (80223, 8022, 'Nothing, if the damage is minor', '', 0),
 (80224, 8022, 'Report it to the police within 24 hours', '', 1);

-- Topic 9
INSERT INTO modules (id, topicId, name, sequenceNumber) VALUES
 (91, 9, 'Daily walk-round checks', 1),
 (92, 9, 'Tyres and wheels', 2),
 (93, 9, 'Couplings and faults', 3);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (9001, 91, 'When should you carry out a daily walk-round check of your lorry?', '', 'Check the vehicle, and any trailer, before you drive it for the first time in your shift. A fault found in the yard is far easier and safer to deal with than one found on the road.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (90011, 9001, 'Only after the vehicle has been serviced', '', 0),
 (90012, 9001, 'Once you have completed your first delivery', '', 0),
 (90013, 9001, 'Before you first drive it in your shift', '', 1),
 (90014, 9001, 'At the end of the working week', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (9002, 91, 'Mark two answers: Who is responsible for making sure a lorry is roadworthy when it is used on the road?', '', 'The driver must not drive a vehicle that is unroadworthy, and the operator must keep its vehicles in a roadworthy condition. Both can be prosecuted for a dangerous defect.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (90021, 9002, 'The operator', '', 1),
 (90022, 9002, 'The vehicle''s manufacturer', '', 0),
 (90023, 9002, 'The garage that carried out the last annual test', '', 0),
 (90024, 9002, 'The driver', '', 1);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (9003, 91, 'You find a defect during your walk-round check. What should you do?', '', 'Record the defect in writing and report it to the person responsible for repairs. Do not drive the vehicle if the defect makes it unsafe or unroadworthy.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (90031, 9003, 'Report it in writing and do not drive if it makes the vehicle unsafe', '', 1),
 (90032, 9003, 'Drive the vehicle and report the defect when you get back to the yard', '', 0),
 (90033, 9003, 'Mention it to the next driver who uses the vehicle', '', 0),
 (90034, 9003, 'Ignore it if the vehicle passed its annual test recently', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (9004, 91, 'What should you check on the lamps during a walk-round check?', '', 'Every lamp, indicator and reflector should work and be clean and undamaged, on both the lorry and any trailer. Get someone to help check brake lights, or use a reflection.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (90041, 9004, 'Only the lamps that are used at night', '', 0),
 (90042, 9004, 'That they all work and the lenses are clean and undamaged', '', 1),
 (90043, 9004, 'Only the headlights, as the others are checked at the annual test', '', 0),
 (90044, 9004, 'That the bulbs are the same brand', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (9005, 91, 'Which of these should you check each day before you drive?', '', 'Daily checks include fluid levels such as engine oil, coolant and windscreen washer fluid, as well as fuel and AdBlue. Low levels can lead to engine damage or leave you unable to clear the screen.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (90051, 9005, 'The brake linings, by removing the wheels and drums', '', 0),
 (90052, 9005, 'The wear on the clutch plate', '', 0),
 (90053, 9005, 'Engine oil, coolant and windscreen washer levels', '', 1),
 (90054, 9005, 'The gearbox oil, by draining it', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (9006, 91, 'During your walk-round check you find a crack in the windscreen in your line of sight. What should you do?', '', 'Damage in the driver''s line of sight can hide hazards and is a reason for the vehicle to fail its test. Report it and have it repaired before you drive.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (90061, 9006, 'Drive carefully and have it looked at next month', '', 0),
 (90062, 9006, 'Cover it with tape so it does not spread', '', 0),
 (90063, 9006, 'Drive only in daylight until it is repaired', '', 0),
 (90064, 9006, 'Report it and have it repaired before you drive', '', 1);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (9007, 92, 'What is the minimum legal tread depth for the tyres of a lorry?', '', 'Tyres on vehicles over 3.5 tonnes must have at least 1 mm of tread across three-quarters of the width, in a continuous band around the whole tyre. Many operators replace tyres before they reach this limit.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (90071, 9007, '3 mm', '', 0),
 (90072, 9007, '4 mm', '', 0),
 (90073, 9007, '1 mm', '', 1),
 (90074, 9007, '0.5 mm', '', 0),
 (90075, 9007, '1.6 mm', '', 0),
 (90076, 9007, '2 mm', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (9008, 92, 'During a walk-round check you see a bulge in the sidewall of a tyre. What should you do?', '', 'A bulge shows that the internal structure of the tyre is damaged and it could burst. The tyre must be replaced before the vehicle is driven.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (90081, 9008, 'Swap the tyre to a trailer axle', '', 0),
 (90082, 9008, 'Have the tyre replaced before you drive', '', 1),
 (90083, 9008, 'Let some air out to reduce the pressure on the bulge', '', 0),
 (90084, 9008, 'Drive slowly to the next tyre depot', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (9009, 92, 'Why should tyre pressures be checked when the tyres are cold?', '', 'Tyres warm up as they are driven and the pressure rises. A reading from a warm tyre will be higher than its cold pressure and can hide underinflation.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (90091, 9009, 'The tyre gauge does not work properly on warm tyres', '', 0),
 (90092, 9009, 'Tyres can be damaged by checking them while warm', '', 0),
 (90093, 9009, 'Pressure rises as tyres warm up, so a warm reading misleads', '', 1),
 (90094, 9009, 'Cold tyres are quicker and easier to inflate', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (9010, 92, 'What are wheel-nut indicators for?', '', 'Wheel-nut indicators are plastic pointers fitted to the nuts, lined up when the nuts are tightened. If a nut turns loose, its pointer moves out of line and can be seen at a glance.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (90101, 9010, 'Showing whether the tyre pressure is correct', '', 0),
 (90102, 9010, 'Stopping the wheel nuts from rusting in wet weather', '', 0),
 (90103, 9010, 'Showing which way the wheel turns', '', 0),
 (90104, 9010, 'Showing at a glance whether a wheel nut has moved', '', 1);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (9011, 92, 'A wheel has just been refitted to your lorry. When should the wheel nuts be checked again?', '', 'Wheel nuts can settle after a wheel has been refitted, so they must be re-checked to the correct torque after a short time in use. Follow the guidance of the person who fitted the wheel.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (90111, 9011, 'After a short period of running, as the fitter advises', '', 1),
 (90112, 9011, 'At the lorry''s next annual test', '', 0),
 (90113, 9011, 'Only if the wheel starts to wobble or vibrate', '', 0),
 (90114, 9011, 'After the next 10,000 miles of running', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (9012, 92, 'Why should you check for objects trapped between twin rear wheels?', '', 'Stones or debris caught between twin tyres can damage the tyre walls and may be thrown out at speed, endangering other road users.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (90121, 9012, 'They stop the tachograph from recording properly', '', 0),
 (90122, 9012, 'They can damage the tyres and may be thrown out at speed', '', 1),
 (90123, 9012, 'They improve the grip of the tyres in snow', '', 0),
 (90124, 9012, 'They can make the speed limiter cut in early', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (9013, 93, 'A red warning lamp lights up on the dashboard while you are driving. What should you do?', '', 'Red warning lamps usually show a serious fault, such as low oil pressure or low air pressure. Stop as soon as it is safe to do so and find out the cause before driving on.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (90131, 9013, 'Switch the engine off and on again while moving', '', 0),
 (90132, 9013, 'Ignore it unless a buzzer sounds as well', '', 0),
 (90133, 9013, 'Stop as soon as it is safe and find out the cause', '', 1),
 (90134, 9013, 'Carry on to the end of the journey and report it', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (9014, 93, 'During your walk-round check you hear air escaping near the trailer coupling. What should you do?', '', 'An air leak can reduce the air available for braking and may get worse. Find the source and have it repaired before you drive.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (90141, 9014, 'Run the engine faster to keep the pressure up', '', 0),
 (90142, 9014, 'Drive on, as the compressor will make up for the leak', '', 0),
 (90143, 9014, 'Disconnect the red line to stop the leak', '', 0),
 (90144, 9014, 'Find the leak and have it repaired before driving', '', 1);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (9015, 93, 'Mark two answers: You have coupled a tractor unit to a semi-trailer. Which checks should you make before driving?', '', 'Check that the fifth-wheel locking jaws are closed around the kingpin with the safety clip or catch in place, and that the landing legs are fully raised with the handle stowed. Release the trailer parking brake before moving off.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (90151, 9015, 'The fifth-wheel locking jaws are closed and the safety catch is in place', '', 1),
 (90152, 9015, 'The landing legs are fully raised and the handle is stowed', '', 1),
 (90153, 9015, 'The trailer parking brake is applied', '', 0),
 (90154, 9015, 'The trailer''s red air line is disconnected', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (9016, 93, 'After coupling, how can you check that the kingpin is locked in the fifth wheel?', '', 'With the trailer brakes on, try to move forward gently in a low gear (a tug test). If the tractor unit pulls away from the trailer, the coupling is not locked.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (90161, 9016, 'Look at the dashboard warning lamps', '', 0),
 (90162, 9016, 'Gently try to pull forward with the trailer brakes on', '', 1),
 (90163, 9016, 'Reverse hard against the trailer', '', 0),
 (90164, 9016, 'Drive a short distance at speed and then brake sharply', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (9017, 93, 'What should you look for when checking the air and electrical lines between a tractor unit and trailer?', '', 'The lines must be connected to the right couplings and free from leaks, damage and chafing. They must not be tangled or able to catch on the chassis as the vehicle turns.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (90171, 9017, 'That the red and yellow lines are swapped over on alternate days', '', 0),
 (90172, 9017, 'That they are tied to the catwalk with cable ties', '', 0),
 (90173, 9017, 'That they are connected correctly and not leaking, damaged or chafing', '', 1),
 (90174, 9017, 'That they are tight and straight with no slack', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (9018, 93, 'A brake light has stopped working. What should you do?', '', 'Drivers behind rely on brake lights to know that you are slowing. Have the fault repaired before you drive.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (90181, 9018, 'Drive on and use arm signals when braking', '', 0),
 (90182, 9018, 'Switch on your rear fog lights instead', '', 0),
 (90183, 9018, 'Drive in daylight only until the next service', '', 0),
 (90184, 9018, 'Have it repaired before you drive', '', 1);

-- Topic 10
INSERT INTO modules (id, topicId, name, sequenceNumber) VALUES
 (101, 10, 'Parking and securing', 1),
 (102, 10, 'Getting out safely', 2),
 (103, 10, 'Security and illegal entry', 3);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (10001, 101, 'What must you do before you leave the cab of your lorry, even for a moment?', '', 'Always apply the parking brake before you leave the driving seat. A lorry that rolls away, even slowly, can crush someone between it and another vehicle or a wall.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (100011, 10001, 'Select neutral and rely on the service brake air pressure', '', 0),
 (100012, 10001, 'Switch on the hazard warning lights', '', 0),
 (100013, 10001, 'Apply the parking brake', '', 1),
 (100014, 10001, 'Leave the engine running in gear', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (10002, 101, 'Mark two answers: You are leaving your lorry unattended. What should you do?', '', 'Switch off the engine, take the key with you and apply the parking brake. It is an offence to leave a vehicle unattended with the engine running, and an unlocked cab invites theft.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (100021, 10002, 'Apply the parking brake', '', 1),
 (100022, 10002, 'Leave the engine running to keep the air pressure up', '', 0),
 (100023, 10002, 'Leave the cab unlocked so others can move it if needed', '', 0),
 (100024, 10002, 'Switch off the engine and take the key with you', '', 1);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (10003, 101, 'At night, when must a goods vehicle over 1,525 kg unladen weight show parking lights?', '', 'Goods vehicles over 1,525 kg unladen must show parking lights whenever they are parked on a road at night, whatever the speed limit. Lighter vehicles may be allowed to park without lights on roads with a limit of 30 mph or less.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (100031, 10003, 'Whenever it is parked on a road at night', '', 1),
 (100032, 10003, 'Only on roads with a speed limit above 30 mph', '', 0),
 (100033, 10003, 'Only if it is parked within 10 metres of a junction', '', 0),
 (100034, 10003, 'Never, if it has reflective markings', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (10004, 101, 'When may a lorry over 7.5 tonnes maximum authorised mass be parked on a verge or footway?', '', 'Lorries over 7.5 tonnes must not park on a verge, footway or land between carriageways without police permission. The only exception is when it is essential for loading or unloading, and the lorry must not then be left unattended.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (100041, 10004, 'At any time, as long as it is outside a built-up area', '', 0),
 (100042, 10004, 'With police permission, or to load or unload while attended', '', 1),
 (100043, 10004, 'Whenever there is no space left to park in the road', '', 0),
 (100044, 10004, 'Overnight, if its parking lights are switched on', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (10005, 101, 'You are carrying a valuable load and need to stop overnight. Where is it safest to park?', '', 'A secure lorry park with fencing, lighting, CCTV and staff makes theft from or of your vehicle far less likely than a lay-by or an industrial estate road.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (100051, 10005, 'On an unlit industrial estate road', '', 0),
 (100052, 10005, 'On the hard shoulder of a motorway', '', 0),
 (100053, 10005, 'In a secure, lit lorry park with security staff', '', 1),
 (100054, 10005, 'In a quiet lay-by away from other lorries and people', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (10006, 101, 'You have uncoupled a semi-trailer and are about to drive the tractor unit away. What should you check first?', '', 'Driving away with an air line or electrical cable still connected can tear it off and damage both vehicles. Leave the trailer parking brake on and the landing legs down, so that the trailer stands safely on its own.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (100061, 10006, 'That the trailer parking brake has been released', '', 0),
 (100062, 10006, 'That the landing legs have been wound fully up', '', 0),
 (100063, 10006, 'That the air and electrical lines are disconnected and stowed', '', 1),
 (100064, 10006, 'That the tachograph has been set to a break', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (10007, 101, 'Why should you uncouple a trailer only on firm, level ground?', '', 'On soft or sloping ground the landing legs can sink or the trailer can move, so that it tips or rolls. Firm, level ground also makes re-coupling easier and safer.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (100071, 10007, 'On soft ground the landing legs may sink and the trailer fall', '', 1),
 (100072, 10007, 'The air lines will leak on a slope', '', 0),
 (100073, 10007, 'The trailer lights will not work on soft ground', '', 0),
 (100074, 10007, 'It is needed for the tachograph to record correctly', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (10008, 102, 'What way of opening the driver''s door does the Highway Code suggest?', '', 'Use the hand on the opposite side to the door. Reaching across makes you turn your body and look behind, so you are more likely to see a cyclist or other traffic.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (100081, 10008, 'Opening it only when you hear no traffic', '', 0),
 (100082, 10008, 'Using your hand on the far side from the door, so you look behind', '', 1),
 (100083, 10008, 'Pushing it open quickly so you spend little time in the road', '', 0),
 (100084, 10008, 'Opening it a little and waiting for traffic to stop', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (10009, 102, 'How should you get down from the cab?', '', 'Climb down facing the cab, using the steps and grab handles and keeping three points of contact. Jumping down is a common cause of injury to lorry drivers, especially on wet or icy steps.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (100091, 10009, 'Stepping down facing outwards holding the door', '', 0),
 (100092, 10009, 'Sliding down using the mirror arm', '', 0),
 (100093, 10009, 'Facing the cab, using the steps and grab handles', '', 1),
 (100094, 10009, 'Jumping down to the ground facing outwards', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (10010, 102, 'You need to check your load during a journey. Where should you stop?', '', 'Stop somewhere safe and legal, such as a lay-by or services, where you can walk around the vehicle away from moving traffic. Never stop on the hard shoulder just to check a load.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (100101, 10010, 'On the hard shoulder of a motorway', '', 0),
 (100102, 10010, 'On a bend, where approaching traffic can see you clearly', '', 0),
 (100103, 10010, 'In a bus stop', '', 0),
 (100104, 10010, 'In a lay-by or services, away from moving traffic', '', 1);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (10011, 102, 'You are walking back to your lorry across a busy depot yard. What should you watch out for?', '', 'Lorries and forklifts in a yard often reverse and turn, and their drivers may not see you. Use marked walkways, wear high-visibility clothing and keep out of blind spots.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (100111, 10011, 'Vehicles reversing or turning near you', '', 1),
 (100112, 10011, 'Only vehicles that are sounding their horns', '', 0),
 (100113, 10011, 'Nothing, as vehicles in a yard must give way to you', '', 0),
 (100114, 10011, 'Only forklift trucks, as lorries move slowly', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (10012, 102, 'You need to climb onto a flatbed trailer to sheet a load. What reduces the risk of falling?', '', 'Falls from vehicles cause many serious injuries. Where a gantry, platform or other safe system is provided, use it instead of climbing onto the load bed or the load itself.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (100121, 10012, 'Climbing up using the tyres and mudguards', '', 0),
 (100122, 10012, 'Using a proper platform or gantry where one is provided', '', 1),
 (100123, 10012, 'Working quickly so you spend less time on the trailer', '', 0),
 (100124, 10012, 'Standing on the load to get a better reach', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (10013, 103, 'Why should you check your vehicle after every stop when travelling towards a UK port?', '', 'People may try to hide in lorries to enter the UK illegally, often while the driver is parked. Checking after every stop helps you find them and protects you from a penalty.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (100131, 10013, 'To see whether your fuel has been stolen', '', 0),
 (100132, 10013, 'To find out if your load has shifted', '', 0),
 (100133, 10013, 'People may have hidden in it to enter the UK illegally', '', 1),
 (100134, 10013, 'To make sure that your tachograph is still recording properly', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (10014, 103, 'Mark two answers: How can you reduce the risk of people hiding in your lorry when driving to the UK?', '', 'Check the vehicle thoroughly after every stop, including the roof, underside and inside the load space, and use locks, seals and tilt cords that show tampering. Avoid parking near ports in unsecured places.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (100141, 10014, 'Use locks, seals and tilt cords that show if they have been tampered with', '', 1),
 (100142, 10014, 'Park in unlit lay-bys near the port', '', 0),
 (100143, 10014, 'Leave the doors unlocked so border staff can inspect quickly', '', 0),
 (100144, 10014, 'Check the vehicle thoroughly after every stop, including the roof and underneath', '', 1);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (10015, 103, 'You are abroad and think someone may be hiding in your trailer. What should you do?', '', 'Do not confront the person or carry on with them aboard. Contact the local police, or tell Border Force staff at the port, and let them deal with it.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (100151, 10015, 'Contact the local police, or Border Force staff at the port', '', 1),
 (100152, 10015, 'Open the trailer and ask them to leave', '', 0),
 (100153, 10015, 'Carry on and tell someone when you reach your delivery point', '', 0),
 (100154, 10015, 'Drive to a quiet place and check on your own', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (10016, 103, 'Why should you keep a written record of the security checks you make on your vehicle?', '', 'A checklist of the checks you made, and when, can show that you took reasonable steps to secure the vehicle if someone is found hiding in it.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (100161, 10016, 'It allows you to skip checks after short stops', '', 0),
 (100162, 10016, 'It can show that you took reasonable steps to secure the vehicle', '', 1),
 (100163, 10016, 'It is needed for your tachograph records', '', 0),
 (100164, 10016, 'It replaces the need to lock the vehicle', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (10017, 103, 'You have to park a loaded box van overnight. How can you make it harder to steal the load?', '', 'Parking with the rear doors close against a wall or another vehicle stops the doors from being opened. Choose a secure, well-lit place as well.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (100171, 10017, 'Leave the doors unlocked to avoid damage from a break-in', '', 0),
 (100172, 10017, 'Leave a note on the windscreen saying the van is empty', '', 0),
 (100173, 10017, 'Park with the rear doors close against a wall or another vehicle', '', 1),
 (100174, 10017, 'Park with the rear doors facing the road so they can be seen', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (10018, 103, 'Why should you avoid talking about your load and route with strangers?', '', 'Thieves look for information about valuable loads and where a lorry will be parked. Keep details of your load and route to those who need to know.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (100181, 10018, 'It breaks the drivers'' hours rules', '', 0),
 (100182, 10018, 'It may delay your delivery', '', 0),
 (100183, 10018, 'Other drivers may take the parking space you were planning to use', '', 0),
 (100184, 10018, 'Criminals may use the information to plan a theft', '', 1);

-- Topic 11
INSERT INTO modules (id, topicId, name, sequenceNumber) VALUES
 (111, 11, 'Fuel-efficient driving', 1),
 (112, 11, 'Emissions and AdBlue', 2),
 (113, 11, 'Noise, spills and planning', 3);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (11001, 111, 'Mark two answers: Which of these help you to use less fuel?', '', 'Looking well ahead lets you keep moving at a steady speed instead of braking and accelerating again, and the highest suitable gear keeps engine revs low. Harsh acceleration and late braking waste fuel.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (110011, 11001, 'Accelerating hard between junctions', '', 0),
 (110012, 11001, 'Braking late and firmly', '', 0),
 (110013, 11001, 'Planning ahead so you can keep moving at a steady speed', '', 1),
 (110014, 11001, 'Using the highest suitable gear', '', 1);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (11002, 111, 'How can the rev counter help you to drive more economically?', '', 'Most lorry rev counters show a green band where the engine gives good pulling power for the least fuel. Changing gear to stay in that band saves fuel and reduces wear.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (110021, 11002, 'It shows how much fuel is left in the tank', '', 0),
 (110022, 11002, 'It tells you when to use the endurance brake', '', 0),
 (110023, 11002, 'It shows the speed at which the limiter will cut in on the motorway', '', 0),
 (110024, 11002, 'It helps you keep the engine in its most efficient range', '', 1);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (11003, 111, 'What is block changing?', '', 'Block changing means missing out gears that are not needed, for example changing from third to fifth when the speed and load allow. Fewer gear changes save fuel and reduce wear.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (110031, 11003, 'Missing out gears you do not need, such as third to fifth', '', 1),
 (110032, 11003, 'Changing up or down through every gear in turn', '', 0),
 (110033, 11003, 'Holding a low gear to keep the revs high', '', 0),
 (110034, 11003, 'Changing gear without using the clutch pedal', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (11004, 111, 'How do underinflated tyres affect your lorry?', '', 'Underinflated tyres have higher rolling resistance, so the engine burns more fuel. They also wear faster, overheat and are more likely to fail.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (110041, 11004, 'They reduce the height of the vehicle so it is more stable', '', 0),
 (110042, 11004, 'They increase fuel use and wear', '', 1),
 (110043, 11004, 'They improve grip and reduce fuel use', '', 0),
 (110044, 11004, 'They make no difference on a motorway', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (11005, 111, 'How does a correctly adjusted cab roof deflector help?', '', 'A deflector set to the height of the trailer or body smooths the airflow over the vehicle and reduces drag. A wrongly set deflector can increase drag and fuel use.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (110051, 11005, 'It stops the load from moving in the wind', '', 0),
 (110052, 11005, 'It improves the driver''s view of the road', '', 0),
 (110053, 11005, 'It reduces air resistance and saves fuel', '', 1),
 (110054, 11005, 'It keeps rain off the windscreen', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (11006, 111, 'Why should you not coast downhill with the gears in neutral?', '', 'Coasting in neutral takes away engine braking, so you have less control and rely heavily on the brakes, which can overheat and fade. With the lorry in gear and off the accelerator, most engines also use little or no fuel.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (110061, 11006, 'It uses more AdBlue than driving in gear', '', 0),
 (110062, 11006, 'The speed limiter stops working in neutral', '', 0),
 (110063, 11006, 'The tachograph records it as a break', '', 0),
 (110064, 11006, 'You have less control and the brakes may overheat', '', 1);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (11007, 111, 'Why should you switch off the engine when you are parked and waiting?', '', 'Leaving the engine running while parked wastes fuel and pollutes the air, and it is an offence to leave an engine running unnecessarily when stationary on a public road.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (110071, 11007, 'Idling wastes fuel and pollutes the air', '', 1),
 (110072, 11007, 'It keeps the air tanks from filling too full', '', 0),
 (110073, 11007, 'It helps the tachograph record a break', '', 0),
 (110074, 11007, 'It lets the battery charge more quickly', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (11008, 112, 'What is AdBlue used for in a modern diesel lorry?', '', 'AdBlue is a urea solution injected into the exhaust, where a catalytic system uses it to turn harmful nitrogen oxides into nitrogen and water.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (110081, 11008, 'Keeping diesel from freezing in winter', '', 0),
 (110082, 11008, 'Reducing the nitrogen oxides in the exhaust', '', 1),
 (110083, 11008, 'Cooling the engine in hot weather', '', 0),
 (110084, 11008, 'Cleaning the fuel injectors', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (11009, 112, 'What is likely to happen if a lorry that uses AdBlue runs out of it?', '', 'Engines that depend on AdBlue to meet emission standards reduce their power when the tank is empty, and may not restart at full power until it is refilled. Keep the level topped up as part of your checks.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (110091, 11009, 'The lorry uses more diesel instead, with no other effect', '', 0),
 (110092, 11009, 'The speed limiter is switched off', '', 0),
 (110093, 11009, 'The engine power is reduced until it is refilled', '', 1),
 (110094, 11009, 'The engine runs normally with no effect on emissions', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (11010, 112, 'Why is it an offence to fit a device that stops the AdBlue system from working?', '', 'Emulators and other cheat devices let a lorry emit far more nitrogen oxides than the law allows. Vehicles found with them can be prohibited from being driven until the system is repaired.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (110101, 11010, 'It makes the lorry go faster than its speed limiter allows', '', 0),
 (110102, 11010, 'It damages the tachograph', '', 0),
 (110103, 11010, 'It increases the lorry''s weight', '', 0),
 (110104, 11010, 'It lets the lorry give off far more pollution than allowed', '', 1);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (11011, 112, 'What does a diesel particulate filter do?', '', 'A diesel particulate filter traps soot from the exhaust and burns it off from time to time. It must not be removed, and warning lamps about it should be acted on.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (110111, 11011, 'It traps soot from the exhaust', '', 1),
 (110112, 11011, 'It removes water from the fuel', '', 0),
 (110113, 11011, 'It filters the air going into the cab', '', 0),
 (110114, 11011, 'It cleans the engine oil', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (11012, 112, 'Your lorry gives out a lot of black smoke from the exhaust. What does this suggest?', '', 'Black smoke usually means fuel is not burning fully, for example because of a blocked air filter or a fuel system fault. It pollutes the air, wastes fuel and can make the lorry fail roadside checks.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (110121, 11012, 'The exhaust brake is working correctly', '', 0),
 (110122, 11012, 'The engine needs attention, as fuel is not burning fully', '', 1),
 (110123, 11012, 'The engine is running at its most efficient', '', 0),
 (110124, 11012, 'The AdBlue tank is nearly full', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (11013, 112, 'Before a delivery in a city centre you find it has a Clean Air Zone or Low Emission Zone. Why does this matter?', '', 'The rules differ between zones. In England a lorry that does not meet the emission standard usually has to pay a daily charge to enter, while in the Low Emission Zones of Scottish cities such a lorry must not enter at all and is given a penalty charge if it does. Check before you travel.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (110131, 11013, 'All lorries are banned from the zone', '', 0),
 (110132, 11013, 'You must switch off your engine while driving in the zone', '', 0),
 (110133, 11013, 'Lorries below its emission standard may be charged or kept out', '', 1),
 (110134, 11013, 'Lorries may enter only at night', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (11014, 113, 'Between which times must you not use your horn while moving in a built-up area, unless another road user poses a danger?', '', 'You must not use your horn while moving in a built-up area between 11.30 pm and 7 am, except to warn of danger. You must never use it while stationary, except when another vehicle poses a danger.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (110141, 11014, '10 pm and 6 am', '', 0),
 (110142, 11014, 'Midnight and 6 am', '', 0),
 (110143, 11014, '11 pm and 8 am', '', 0),
 (110144, 11014, '11.30 pm and 7 am', '', 1);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (11015, 113, 'You are delivering to a shop in a residential street late at night. What should you do?', '', 'Keep the noise of the engine, doors, tail-lift and load handling as low as you can, and switch off the engine when you are not moving. Night-time noise disturbs residents and can lead to delivery restrictions.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (110151, 11015, 'Keep noise to a minimum and switch off the engine when you can', '', 1),
 (110152, 11015, 'Keep the engine running so that you can leave quickly', '', 0),
 (110153, 11015, 'Sound your horn to let the shop staff know you have arrived', '', 0),
 (110154, 11015, 'Leave the radio on loud to stay alert while unloading', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (11016, 113, 'Why is diesel spilt on the road dangerous?', '', 'Diesel makes the road very slippery, particularly in the wet, and is a serious danger to motorcyclists and cyclists. It also pollutes drains and water.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (110161, 11016, 'It is dangerous only if it catches fire', '', 0),
 (110162, 11016, 'It makes the road very slippery, especially for motorcyclists', '', 1),
 (110163, 11016, 'It makes the road surface melt in hot weather', '', 0),
 (110164, 11016, 'It stops other drivers'' brake lights from working', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (11017, 113, 'You spill diesel on the forecourt while refuelling. What should you do?', '', 'Tell the fuel station staff straight away so they can make the spill safe. Afterwards make sure your fuel cap is closed and secure before you drive.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (110171, 11017, 'Drive off quickly before anyone notices', '', 0),
 (110172, 11017, 'Cover it with a sheet of cardboard and leave it', '', 0),
 (110173, 11017, 'Tell the staff straight away so it can be dealt with', '', 1),
 (110174, 11017, 'Wash it into the nearest drain with water', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (11018, 113, 'How does planning your route help to protect the environment?', '', 'A planned route avoids unsuitable roads, congestion and wrong turns, so the lorry covers fewer miles and spends less time with the engine running.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (110181, 11018, 'It lets you drive faster on minor roads', '', 0),
 (110182, 11018, 'It means you never need to stop for breaks', '', 0),
 (110183, 11018, 'It lets you avoid the daily walk-round check', '', 0),
 (110184, 11018, 'It avoids wasted miles, wrong turns and congestion', '', 1);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (11019, 113, 'How can an operator reduce the number of empty journeys its lorries make?', '', 'Planning return loads and combining deliveries means fewer lorries run empty. This saves fuel, money and emissions.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (110191, 11019, 'By planning return loads and combining deliveries', '', 1),
 (110192, 11019, 'By driving empty lorries faster to save time', '', 0),
 (110193, 11019, 'By using older, lighter lorries for empty runs', '', 0),
 (110194, 11019, 'By making more deliveries at night only', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (11020, 113, 'Where should you wash your lorry?', '', 'Water from washing a lorry carries oil, detergent and road dirt. It should go into drains that are meant to take it, such as those of a proper wash bay, and never into a surface water drain or a watercourse, where it pollutes rivers.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (110201, 11020, 'In the street, so that the rain washes the dirt away', '', 0),
 (110202, 11020, 'In a wash bay with drains that are meant to take the dirty water', '', 1),
 (110203, 11020, 'On the yard, beside a drain that takes rainwater from the roof', '', 0),
 (110204, 11020, 'Beside a stream, so that clean water is easy to reach', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (11021, 113, 'How should used engine oil be disposed of?', '', 'Used oil is harmful to water and wildlife. Take it to a proper collection point; never pour it into a drain or onto the ground.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (110211, 11021, 'Onto waste ground, away from buildings', '', 0),
 (110212, 11021, 'Mixed with the fuel in the tank', '', 0),
 (110213, 11021, 'At a proper collection or recycling point', '', 1),
 (110214, 11021, 'Into a surface water drain', '', 0);
