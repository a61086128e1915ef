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
 (60083, 6008, 'It helps you judge the height of overhead signs', '', 0),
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
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (6013, 62, 'What is tail swing on a lorry with a long rear overhang?', '', 'When the body extends well behind the rear axle, the back of the body swings outwards, the opposite way to the turn. When turning left the rear can swing out into the next lane or over the footway on the right.');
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
 (60203, 6020, 'A passer-by standing directly behind the lorry', '', 0),
 (60204, 6020, 'A passenger sitting in the cab beside you', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (6021, 63, 'You are reversing with the help of a banksman and lose sight of them in your mirrors. What should you do?', '', 'If you cannot see your banksman, you do not know where they are or what they are signalling. Stop at once and do not move until you can see them again.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (60211, 6021, 'Sound the horn and continue', '', 0),
 (60212, 6021, 'Speed up to finish the manoeuvre quickly', '', 0),
 (60213, 6021, 'Stop at once until you can see them again', '', 1),
 (60214, 6021, 'Carry on slowly, as they will shout if there is a problem', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (6022, 63, 'Where should a banksman stand when guiding you backwards?', '', 'They should stand where they can see the area behind the vehicle and where you can see them in your mirrors, clear of the path of the vehicle.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (60221, 6022, 'Directly behind the lorry in its path', '', 0),
 (60222, 6022, 'On the rear step of the trailer', '', 0),
 (60223, 6022, 'In the cab, watching the camera screen', '', 0),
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
